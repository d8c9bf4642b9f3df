#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace landrix {

// One a module: plays the tutorials queued with it one at a time, in queue order, until the module
// ends. A tutorial that is a scene object and is destroyed while queued is passed over; one that
// fails is logged and the next one plays.
class TutorialsIterator final : public ITutorialsIterator, public ITutorialsIteratorCheats, public IDisposable {
public:
    LANDRIX_INTERFACES(ITutorialsIterator, ITutorialsIteratorCheats, IDisposable);

    TutorialsIterator();
    TutorialsIterator(const TutorialsIterator&) = delete;
    TutorialsIterator& operator=(const TutorialsIterator&) = delete;
    ~TutorialsIterator() override;

    void AddLinearTutorialToQueue(ILinearTutorial& tutorial) override;
    void CompletedThisLinearTutorial() override;
    void CompletedAllDetectedLinearTutorial() override;
    // Cancels the playing tutorial; no further tutorial plays.
    void Dispose() override;

    const IReadOnlyReactiveProperty<bool>& IsTutorialPlaying() const { return _state->isTutorialPlaying; }

private:
    struct Queued {
        ILinearTutorial* tutorial = nullptr;
        // Set for a tutorial that is a scene object: it may be destroyed while it waits.
        Ref<Object> object;
        bool isObject = false;
        bool IsAlive() const { return !isObject || object.Get() != nullptr; }
    };
    // Shared with the play loop, which may resume after the iterator is gone.
    struct State {
        CancellationTokenSource lifeCycleCancellationTokenSource;
        std::deque<Queued> linearTutorials;
        ReactiveProperty<bool> isTutorialPlaying{false};
        bool isFirstShopOnlyPlayed = false;
        std::optional<Queued> currentDoLinearTutorial;
    };
    static Task<> PlayLoop(std::shared_ptr<State> state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace landrix
