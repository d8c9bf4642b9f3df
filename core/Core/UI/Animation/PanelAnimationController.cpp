/*
 * Drives a panel through Hide, Showing, Show and Hiding, as coroutines that wait frame by frame.
 * ShowAsync and HideAsync check the state, take a fresh cancellation token and generation from
 * StartTransition, publish the intermediate state and hand the animators to AnimationTask, which
 * publishes the end state. The token stops a running pass, while the generation decides whether
 * that pass may still publish. Initialization runs before the show animation, and deInitialize
 * runs after the Hide state has been published.
 */
#include "core/Core/UI/Animation/PanelAnimationController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Core/UI/Panel.h"
#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Time.h"
#include "engine/async/Waits.h"

namespace landrix {

std::string_view ToString(PanelState state) {
    switch (state) {
        case PanelState::Hide: return "Hide";
        case PanelState::Show: return "Show";
        case PanelState::Hiding: return "Hiding";
        case PanelState::Showing: return "Showing";
    }
    return "Unknown";
}

namespace {

// The longest a pass may take: twice the longest of its animators' delays plus their longest state.
double PassTimeout(const std::vector<PanelAnimator>& animators, bool show) {
    // Example: a delay of 0.5 s and a longest state of 0.3 s at speed 0.5 give 0.5 + 0.6 = 1.1,
    // doubled to 2.2 s. With no animators, or only short ones, MinimumTimeout applies.
    double longest = 0.0;
    for (const auto& entry : animators) {
        const AnimationConfig& config = show ? entry.ShowConfig() : entry.HideConfig();
        double length = 0.0;
        if (auto* animator = entry.GetAnimator().Get(); animator && animator->Controller()) {
            for (const auto& state : animator->Controller()->States())
                length = std::max(length, static_cast<double>(state.Length));
        }
        // A zero or negative speed would divide by zero or give a negative length, so the limit is
        // worked out as if the speed were 1. The delay is not divided, because AnimationTask
        // counts it independently of the animator's speed.
        const double speed = config.Speed() > 0.0f ? config.Speed() : 1.0f;
        longest = std::max(longest, static_cast<double>(config.Delay()) + length / speed);
    }
    return std::max(PanelAnimationController::MinimumTimeout, 2.0 * longest);
}

}  // namespace

void PanelAnimationController::CancelRunning(bool supersede) {
    // Raised before the cancel, so a pass that reacts to the cancellation already finds its own
    // generation outdated and stays silent.
    if (supersede) ++_generation;
    if (_source) _source->Cancel();
}

CancellationToken PanelAnimationController::StartTransition() {
    // Supersedes whatever ran before, then creates a new source, since a cancelled one can't serve
    // the next transition. Callers read _generation right after this call to remember which
    // transition is theirs.
    CancelRunning(true);
    _source = std::make_shared<CancellationTokenSource>();
    return _source->Token();
}

// Leaves the generation alone, so a pass inside AnimationTask stops waiting but still publishes
// its target, which releases flows blocked in WaitForState.
void PanelAnimationController::OnPanelDestroyed() { CancelRunning(false); }

Task<> PanelAnimationController::ShowAsync(Ref<Panel> panel, std::vector<PanelAnimator> animators,
                                           std::function<Task<>()> initialize, std::function<void()> deInitialize,
                                           bool instantShow) {
    // Keeps the controller alive across the waits, even if the panel that shares it is destroyed
    // meanwhile.
    auto self = shared_from_this();
    const std::string name = panel ? panel->GetGameObject().Name() : std::string("null");
    // Only a fully hidden panel can be shown; a call during Showing, Show or Hiding fails before
    // any state is touched.
    if (_state.Value() != PanelState::Hide)
        throw std::logic_error(fmt::format("Can't show Panel {0} from state {1}", name, ToString(_state.Value())));
    const CancellationToken token = StartTransition();
    const std::uint64_t generation = _generation;
    Publish(PanelState::Showing);
    panel->GetGameObject().SetActive(true);
    try {
        co_await initialize();
        // A hide that took over while the initializers ran drives the state from here.
        if (token.IsCancellationRequested() || !panel) co_return;
        co_await AnimationTask(std::move(animators), Direction::Show, instantShow, PanelState::Show, token, generation,
                               name);
    } catch (...) {
        // A show that failed (an initializer, an animator missing from the content) goes back to
        // Hide, so the panel and its loader can be used again.
        if (generation == _generation) {
            // Retires this show's generation before Hide is published. The outer generation check
            // keeps a late failure of a replaced show from resetting the state that the newer
            // transition set.
            CancelRunning(true);
            Publish(PanelState::Hide);
            if (panel) deInitialize();
        }
        throw;
    }
}

Task<> PanelAnimationController::HideAsync(Ref<Panel> panel, std::vector<PanelAnimator> animators,
                                           std::function<void()> deInitialize, bool instantHide) {
    auto self = shared_from_this();
    const std::string name = panel ? panel->GetGameObject().Name() : std::string("null");
    if (_state.Value() == PanelState::Hide) co_return;
    // A second hide joins the one in progress and leaves the cleanup to it, so deInitialize
    // doesn't run twice.
    if (_state.Value() == PanelState::Hiding) {
        co_await WaitForState(PanelState::Hide);
        co_return;
    }
    if (_state.Value() == PanelState::Showing) {
        // Hiding in the middle of a show first ends that show as if it had arrived: its pass is
        // superseded, Show is published, and one frame passes before the hide begins. Observers
        // therefore see Showing, Show, Hiding, Hide in order. The state is checked again
        // afterwards, because other calls may have changed it during that frame.
        CancelRunning(true);
        _source.reset();
        Publish(PanelState::Show);
        co_await NextFrame();
    }
    if (_state.Value() != PanelState::Show)
        throw std::logic_error(fmt::format("Can't hide Panel {0} from state {1}", name, ToString(_state.Value())));
    const CancellationToken token = StartTransition();
    const std::uint64_t generation = _generation;
    Publish(PanelState::Hiding);
    co_await AnimationTask(std::move(animators), Direction::Hide, instantHide, PanelState::Hide, token, generation,
                           name);
    // Normally the state is already Hide here. If a subscriber starts a new show from within the
    // Hide publish, this token is cancelled and the wait ends through OperationCanceled, so the
    // cleanup below doesn't tear down the panel being shown again.
    try {
        while (_state.Value() != PanelState::Hide) co_await NextFrame(token);
    } catch (const OperationCanceled&) {
        co_return;
    }
    if (panel) deInitialize();
}

// Returns at once if the state already matches. Otherwise the subscription stays in the coroutine
// frame until the state arrives; TrySetResult tolerates the state being reached more than once.
Task<> PanelAnimationController::WaitForState(PanelState requiredState) {
    auto self = shared_from_this();
    if (_state.Value() == requiredState) co_return;
    CompletionSource<> reached;
    auto watch = _state.Subscribe([reached, requiredState](PanelState state) {
        if (state == requiredState) reached.TrySetResult();
    });
    co_await reached.GetTask();
}

void PanelAnimationController::Terminate(const std::function<void()>& deInitialize) {
    if (_state.Value() == PanelState::Hiding) {
        Log::Error("Panel state is hiding, and you are trying to terminate it.");
        return;
    }
    if (_state.Value() == PanelState::Hide) return;
    // Skips the animation but still publishes Hiding and then Hide, so observers see the same
    // sequence as for a normal hide. Superseding first keeps an interrupted show from publishing
    // Show afterwards.
    CancelRunning(true);
    Publish(PanelState::Hiding);
    Publish(PanelState::Hide);
    deInitialize();
}

// Works in two phases: start each animator once its delay has passed, then wait until all of them
// stand in their end state. Cancellation or the timeout ends either phase, and the target is
// published even when some animators never started or finished.
Task<> PanelAnimationController::AnimationTask(std::vector<PanelAnimator> animators, Direction direction,
                                               bool instant, PanelState target, CancellationToken token,
                                               std::uint64_t generation, std::string panelName) {
    auto self = shared_from_this();
    const bool show = direction == Direction::Show;
    const double timeout = PassTimeout(animators, show);
    const double started = Time::RealtimeSinceStartup();
    auto timedOut = [&] { return Time::RealtimeSinceStartup() - started > timeout; };
    auto finished = [show](const PanelAnimator& entry) { return show ? entry.IsShowed() : entry.IsHidden(); };
    try {
        float elapsed = 0.0f;
        std::vector<const PanelAnimator*> waiting;
        // These pointers refer to elements of the by-value parameter, which lives in the coroutine
        // frame; animators must not be resized while they are in use.
        for (const auto& entry : animators) waiting.push_back(&entry);
        while (!token.IsCancellationRequested() && !waiting.empty() && !timedOut()) {
            for (auto it = waiting.begin(); it != waiting.end();) {
                const AnimationConfig& config = show ? (*it)->ShowConfig() : (*it)->HideConfig();
                // Example: with delays 0 and 0.2, the first animator plays in the first round and
                // the second in the first frame where elapsed reaches 0.2. An instant pass ignores
                // delays and starts them all in one round.
                const float delay = instant ? 0.0f : config.Delay();
                if (delay > elapsed) {
                    ++it;
                    continue;
                }
                if (show)
                    (*it)->PlayShow(instant);
                else
                    (*it)->PlayHide(instant);
                it = waiting.erase(it);
            }
            if (waiting.empty()) break;
            co_await NextFrame(token);
            // Delays follow game time while the timeout uses real time, so with the time scale at
            // 0 a delayed animator never starts and the timeout ends the pass.
            elapsed += Time::DeltaTime();
        }
        while (!token.IsCancellationRequested() && !std::all_of(animators.begin(), animators.end(), finished) &&
               !timedOut())
            co_await NextFrame(token);
        if (timedOut())
            Log::Warning(fmt::format("Panel {0} did not reach {1} within {2:.1f} s; it is {1} now", panelName,
                                     ToString(target), timeout));
    } catch (const OperationCanceled&) {
    }
    // A pass replaced by a newer transition keeps quiet; one cancelled by destruction still publishes.
    if (generation == _generation) Publish(target);
}

}  // namespace landrix
