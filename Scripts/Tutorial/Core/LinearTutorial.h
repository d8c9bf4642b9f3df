#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Tutorial/Core/ILinearTutorial.h"
#include "Scripts/Tutorial/Core/ITutorialSaveId.h"
#include "engine/async/CancellationToken.h"
#include "engine/scene/Component.h"

namespace landrix {

class BaseTutorialStep;
class IAnalyticsService;
class ITutorialsIterator;
class PlayedTimeProvider;
class StepsCompletedProfile;
class TutorialLinearIdCheckerRegister;
class Transform;

// A scripted tutorial: the steps on the active objects under its steps root, played in hierarchy
// order. Its progress is kept in StepsCompletedProfile under its save id after every step flagged
// for saving, so a later run resumes after the last saved step; its start, steps and end go to
// analytics.
class LinearTutorial : public Component, public ITutorialSaveId, public ILinearTutorial {
public:
    // --- content --------------------------------------------------------------------------------
    // Where the steps lie; the tutorial's own object when unset.
    Transform* _rootSteps = nullptr;
    bool _isFirstMapOnly = false;
    // The key in the progress profile and the id of the analytics events.
    std::string _analyticAndSaveId;

    LinearTutorial();
    ~LinearTutorial() override;

    void Construct(ITutorialsIterator* tutorialsIterator, TutorialLinearIdCheckerRegister* idCheckerRegister,
                   StepsCompletedProfile& stepsCompletedProfile, IAnalyticsService* analyticsService,
                   PlayedTimeProvider* playedTimeProvider);

    // Collects the steps and queues the tutorial with the module's iterator; an inactive tutorial
    // does nothing, one without an iterator collects its steps and never plays.
    void RegisterTutorial();

    std::string SaveId() const override { return _analyticAndSaveId; }
    void CheatCompleted() override;
    bool IsFirstMapOnly() const override { return _isFirstMapOnly; }
    Task<> PlayAsync(CancellationToken cancellationToken) override;

    const std::vector<BaseTutorialStep*>& Steps() const { return _tutorialSteps; }

protected:
    void OnDestroy() override;

private:
    void CompleteStep(std::size_t index);
    std::int64_t PlayedTime() const;

    std::vector<BaseTutorialStep*> _tutorialSteps;
    std::optional<CancellationTokenSource> _playingCts;
    int _lastCompletedStep = -1;
    int _startFromSaveSteps = 0;
    ITutorialsIterator* _tutorialsIterator = nullptr;
    TutorialLinearIdCheckerRegister* _tutorialLinearIdCheckerRegister = nullptr;
    StepsCompletedProfile* _stepsCompletedProfile = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    PlayedTimeProvider* _playedTimeProvider = nullptr;
    // Read by a play that resumes after the tutorial is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
