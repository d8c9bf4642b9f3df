#pragma once

#include <memory>
#include <optional>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Board input switched off in a counted way: each disable is a handle that releases once, and
// input comes back (with the UI input it also locks) when the last handle has released.
class GameInputDisabler final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    GameInputDisabler() = default;
    GameInputDisabler(const GameInputDisabler&) = delete;
    GameInputDisabler& operator=(const GameInputDisabler&) = delete;

    const IReadOnlyReactiveProperty<bool>& IsInputEnabledRx() const { return _isInputEnabledRx; }
    int DisablesCount() const { return _disablesCount; }

    // The first outstanding disable also takes the UI input lock. A handle outliving the disabler
    // releases nothing.
    [[nodiscard]] Subscription DisableInput();
    void EnableInput();
    // Enables input when no disable is outstanding.
    void CheckDisablesCount();
    // Releases the UI input lock if one is still held.
    void Dispose() override;

private:
    ReactiveProperty<bool> _isInputEnabledRx{true};
    std::optional<Subscription> _uiInputDisableDisposable;
    int _disablesCount = 0;
    std::shared_ptr<GameInputDisabler*> _self = std::make_shared<GameInputDisabler*>(this);
};

}  // namespace landrix
