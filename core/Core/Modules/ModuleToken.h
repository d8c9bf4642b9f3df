#pragma once

#include <utility>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace landrix {

template <class TResult = void>
class ModuleToken;

// The handle by which a running module says that it is done. `ModuleToken<>` is the base every
// token derives from; a module with a result uses `ModuleToken<TResult>`. A token class needs a
// constructor without arguments: the module switch makes one for every module it plays.
template <>
class ModuleToken<void> {
public:
    virtual ~ModuleToken() = default;
    ModuleToken(const ModuleToken&) = delete;
    ModuleToken& operator=(const ModuleToken&) = delete;

    // Completes when the token is finished; at once when it already is.
    Task<> WaitForResult() const { return _finished.GetTask(); }

protected:
    ModuleToken() = default;

    // Later calls have no effect.
    void Finish() { _finished.TrySetResult(); }

private:
    CompletionSource<> _finished;
};

template <class TResult>
class ModuleToken : public ModuleToken<void> {
public:
    const TResult& Result() const { return _result; }

    // Stores the result, then finishes. A later call stores its result again but completes
    // nothing new; the module's caller reads Result once the module has been unloaded, so it sees
    // the last result stored.
    void Finish(TResult result) {
        _result = std::move(result);
        ModuleToken<void>::Finish();
    }

private:
    TResult _result{};
};

}  // namespace landrix
