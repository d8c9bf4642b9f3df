#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/UI/Animation/PanelAnimator.h"
#include "core/Core/UI/PanelState.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Panel;

// The state machine of one panel: publishes its state and runs its show and hide passes. Shared
// by the panel and the flows it runs, so a flow that outlives a destroyed panel still ends by
// publishing its state, and never touches the panel after a wait without checking that it lives.
class PanelAnimationController : public std::enable_shared_from_this<PanelAnimationController> {
public:
    // A pass that has not reached its end states after twice the longest animation it started (at
    // least this long, in unscaled time) ends with a warning, so no panel waits for ever, also with
    // the time scale at 0.
    static constexpr double MinimumTimeout = 2.0;

    const ReactiveProperty<PanelState>& State() const { return _state; }

    Task<> ShowAsync(Ref<Panel> panel, std::vector<PanelAnimator> animators, std::function<Task<>()> initialize,
                     std::function<void()> deInitialize, bool instantShow);
    Task<> HideAsync(Ref<Panel> panel, std::vector<PanelAnimator> animators, std::function<void()> deInitialize,
                     bool instantHide);
    void Terminate(const std::function<void()>& deInitialize);
    // Completes as soon as the state is `requiredState`, within the publish that sets it.
    Task<> WaitForState(PanelState requiredState);
    // The panel's object is being destroyed: the running pass stops at its next check (and still
    // publishes its state).
    void OnPanelDestroyed();

private:
    enum class Direction { Show, Hide };

    // Cancels the running transition; a superseded one no longer publishes its state.
    void CancelRunning(bool supersede);
    CancellationToken StartTransition();
    Task<> AnimationTask(std::vector<PanelAnimator> animators, Direction direction, bool instant, PanelState target,
                         CancellationToken token, std::uint64_t generation, std::string panelName);
    void Publish(PanelState state) { _state.SetValue(state); }

    ReactiveProperty<PanelState> _state{PanelState::Hide};
    std::shared_ptr<CancellationTokenSource> _source;
    std::uint64_t _generation = 0;
};

}  // namespace landrix
