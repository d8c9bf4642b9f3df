#pragma once

#include <memory>
#include <string>

#include "engine/app/Log.h"
#include "engine/async/CancellationToken.h"

namespace landrix {

class Object;
class SceneManager;
template <class T>
class Ref;

namespace detail {
// Shared by an object and every Ref to it; `object` is cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

// The base of everything that lives in a scene (game objects and their components). Objects are
// owned by their scene; other code holds a Ref<T>, which reads null once the object is gone.
class Object : public ILogContext {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    // Unique for the run, never reused.
    int GetInstanceID() const { return _instanceId; }
    std::string LogContextName() const override { return Name(); }

    // Cancelled when this object is destroyed (a component's also when its game object is).
    // Waits observe the cancellation at their next step, after the object is gone: code that
    // catches OperationCanceled must not touch the object any more.
    CancellationToken GetCancellationTokenOnDestroy();

    // Destroys the object at the end of the current frame (after LateUpdate): it stays usable, and
    // its Refs stay set, until then. A game object takes its children and components with it.
    // Null and repeated calls are ignored.
    static void Destroy(Object* object);
    // Destroy has been called on it (or it is being destroyed): it is about to go.
    bool IsMarkedForDestruction() const { return _destroyQueued || _destroying; }
    // Keeps a root game object (or the one a component sits on) when scenes are loaded and
    // unloaded, by moving it into the scene named "DontDestroyOnLoad".
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();

private:
    friend class SceneManager;
    template <class T>
    friend class Ref;

    // Called once when the object is finally destroyed; cancels the destroy token.
    void MarkDead();

    std::shared_ptr<detail::ObjectLife> _life;
    std::unique_ptr<CancellationTokenSource> _destroySource;
    int _instanceId;
    bool _destroyQueued = false;
    bool _destroying = false;
};

}  // namespace landrix
