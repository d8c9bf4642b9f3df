/*
 * Runs one play of a level from the first deal to its result. Initialize sets up the goal, the
 * board and the queue and deals the first tray; from then on each landed figure drives the game
 * through LandingFlow. That flow resolves the field, tests the goal, takes the figure out of the
 * queue and then either lets play go on or starts Win, Lose or Revive. A revive deals a new tray
 * and returns to the same loop. Waits are followed by a look at the module's cancellation token,
 * so that an ended level does not carry on.
 */
#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"

#include <stdexcept>
#include <utility>

#include "Scripts/CoreGame/CoreIntegration/ILevelTutorialContext.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/LandPositionHighlight/LandPositionHighlightController.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelQueue/BoardStepsProvider.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreIntegration/Analytics/LevelEndEvent.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Conditions/GameConditionsController.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

// The names also reach analytics, since Handle sends them as the level's result.
const char* ToString(CoreGameModuleResult result) {
    switch (result) {
        case CoreGameModuleResult::None: return "None";
        case CoreGameModuleResult::Win: return "Win";
        case CoreGameModuleResult::Lose: return "Lose";
        case CoreGameModuleResult::Restart: return "Restart";
        case CoreGameModuleResult::Exit: return "Exit";
    }
    // Reached only by a value outside the enumerators, which a cast from int can produce.
    return "";
}

// Stores the dependencies and does no work; the level starts in Initialize. Analytics, the
// highlight controller and the tutorial context are pointers because they may be null, and each is
// tested before use. The bounds and the token are copied, while the other objects must outlive the
// controller.
void CoreLevelController::Construct(
    const QueueBounds& queueBounds, CoreGameToken& gameToken, StackelGridArea& gridArea,
    IAnalyticsService* analyticsService, LandPositionHighlightController* landPositionHighlightController,
    FigurePossiblePlacementChecker& figurePossiblePlacementChecker, IFigureQueueProvider& figureQueue,
    CommonProfile& commonProfile, PlayerProgressProfile& playerProgressProfile, const LevelsConfig& levelsConfig,
    const UIGameCoreConfig& uiGameCoreConfig, GameConditionsController& gameConditionsController,
    const CoreModuleArguments& arguments, DragAndDropHandler& dragAndDropHandler,
    StackelBoardInitializer& boardInitializer, FieldProcessor& fieldProcessor, BoardStepsProvider& boardStepsProvider,
    GameInputDisabler& gameInputDisabler, IGridProcessing& gridProcessing, ResourceCollector& resourceCollector,
    ILevelScreens& screens, CancellationToken& moduleEnd, ILevelTutorialContext* tutorialContext) {
    _queueBounds = queueBounds;
    _gameToken = &gameToken;
    _gridArea = &gridArea;
    _analyticsService = analyticsService;
    _landPositionHighlightController = landPositionHighlightController;
    _figurePossiblePlacementChecker = &figurePossiblePlacementChecker;
    _figureQueue = &figureQueue;
    _commonProfile = &commonProfile;
    _playerProgressProfile = &playerProgressProfile;
    _levelsConfig = &levelsConfig;
    _uiGameCoreConfig = &uiGameCoreConfig;
    _gameConditionsController = &gameConditionsController;
    _arguments = &arguments;
    _dragAndDropHandler = &dragAndDropHandler;
    _boardInitializer = &boardInitializer;
    _fieldProcessor = &fieldProcessor;
    _boardStepsProvider = &boardStepsProvider;
    _gameInputDisabler = &gameInputDisabler;
    _gridProcessing = &gridProcessing;
    _resourceCollector = &resourceCollector;
    _screens = &screens;
    _cancellationToken = moduleEnd;
    _tutorialContext = tutorialContext;
}

void CoreLevelController::Initialize() {
    const int index = _arguments->LevelIndexToStart();
    if (index < 0 || static_cast<std::size_t>(index) >= _levelsConfig->Levels.size()) {
        throw std::out_of_range("Level " + std::to_string(index) + " is not in the level list of " +
                                std::to_string(_levelsConfig->Levels.size()) + " levels");
    }
    // Points into the config's list, so the list must not change during the play. Revive reads the
    // revive steps through it.
    _level = &_levelsConfig->Levels[static_cast<std::size_t>(index)];
    // The goal listens to the collector before the starting board is resolved, so what the
    // starting board yields counts.
    _isLevelPassed = _gameConditionsController->ObserveCondition(_level->Goal);
    // Both counters start afresh from the level's settings at each start, so attempts left over
    // from another play do not carry over.
    _playerProgressProfile->LevelReviveAttemptsLeft = _level->ReviveAttemptsCount;
    _playerProgressProfile->FreeReviveAttemptsLeft = _level->FreeReviveAttemptsCount;
    // The queue was built with this provider, so the steps are set before SetupQueue deals from
    // them.
    _boardStepsProvider->SetSteps(_level->BoardStepsCollections);
    // The callback captures this, so the subscription is kept and ended in Dispose.
    _figureLanded = _gridArea->FigureLanded().Subscribe([this](const FigureLandResult& result) { OnFigureLanded(result); });
    _boardInitializer->Initialize();
    if (_landPositionHighlightController) _landPositionHighlightController->Initialize();
    _figureQueue->Initialize(_queueBounds.Center, _queueBounds.BoundsSize);
    _figureQueue->SetupQueue();
    _fieldProcessor->Initialize();
    // Comes last because it needs both the starting board and the dealt tray.
    TestTrayAfterDeal();
}

void CoreLevelController::Dispose() {
    _figureLanded.Dispose();
}

void CoreLevelController::Cheats_Win() {
    // Takes the same path as a real win, progress and analytics included, without looking at the
    // goal.
    Win().Forget();
}

void CoreLevelController::Cheats_Lose() {
    Lose(0, CheatsReason).Forget();
}

void CoreLevelController::Handle(CoreGameModuleResult result) {
    SendLevelEndEvent(ToString(result), "Exit from level");
    // The token is finished after the event is sent, since finishing it ends the play.
    _gameToken->Finish(result);
}

// A tray dealt where nothing fits would leave the level stuck: it is lost at once.
void CoreLevelController::TestTrayAfterDeal() {
    // AnyTrayFigureFits answers false when there is nothing to try, so the count is checked first
    // and an empty queue is not taken for a tray that does not fit.
    if (_figureQueue->TotalFiguresLeftRx().Value() >= 1 && !AnyTrayFigureFits()) {
        Lose(NoFitLoseDelay, NoFitReason).Forget();
        return;
    }
    BeginGameCycle().Forget();
}

// Opens the level to the player step by step: the HUD, the goal popup if the arguments ask for it,
// the tutorial on the first level, and the drag at the very end, so this cycle does not start
// dragging while the popup is still awaited.
Task<> CoreLevelController::BeginGameCycle() {
    try {
        co_await _screens->WaitForHudShowing(_cancellationToken);
    } catch (const OperationCanceled&) {
    }
    // The cancellation caught above ends here. The token is tested again after the popup, because
    // the level may have ended while it was open.
    if (_cancellationToken.IsCancellationRequested()) co_return;
    if (_arguments->IsShowTutorialAfterLevelStart()) co_await _screens->ShowGoalPopup();
    if (_cancellationToken.IsCancellationRequested()) co_return;
    if (_arguments->LevelIndexToStart() == 0 && _tutorialContext) _tutorialContext->Instantiate();
    _dragAndDropHandler->RunDragDetection();
}

void CoreLevelController::StopGameCycle() {
    _dragAndDropHandler->StopDragDetection();
}

void CoreLevelController::OnFigureLanded(const FigureLandResult& result) {
    // Landing takes the result by value: the coroutine can outlive this callback and the reference
    // it was given.
    Landing(result).Forget();
}

Task<> CoreLevelController::Landing(FigureLandResult result) {
    co_await LandingFlow(std::move(result));
    // Sits outside the flow so that each of its early returns still clears the landing status.
    _gridProcessing->SetLandingStatus(false);
}

Task<> CoreLevelController::LandingFlow(FigureLandResult result) {
    // Counted before any branch, so the landing that decides the level is included in the end
    // event.
    ++_figuresDroppedCount;
    const Subscription inputLock = _gameInputDisabler->DisableInput();
    // With the goal still open, the field's processing is started but not awaited, and the test
    // below sees what has been collected by the time control returns here. With the goal already
    // met it is awaited, so the win follows the finished field.
    if (!IsLevelPassed()) {
        _fieldProcessor->ProcessField(result, _cancellationToken).Forget();
    } else {
        try {
            co_await _fieldProcessor->ProcessField(result, _cancellationToken);
        } catch (const OperationCanceled&) {
        }
    }
    // The goal is tested before the tray, so a last figure that completes the goal wins the level
    // even though no figures remain.
    if (IsLevelPassed()) {
        Win().Forget();
        co_return;
    }
    // The figure has to leave the queue before the count is read: after the last one lands, the
    // count goes from 1 to 0 and the code below goes on to the revive.
    co_await _figureQueue->RemoveFigure(*result.Figure);
    if (_cancellationToken.IsCancellationRequested()) co_return;
    if (_figureQueue->TotalFiguresLeftRx().Value() >= 1) {
        if (!AnyTrayFigureFits()) Lose(NoFitLoseDelay, NoFitReason).Forget();
        co_return;
    }
    // A revive is offered only when the figures run out. A tray that does not fit has already been
    // lost above, whatever attempts are left.
    if (_playerProgressProfile->LevelReviveAttemptsLeft >= 1) {
        Revive().Forget();
    } else {
        Lose(NoFiguresLoseDelay, NoFiguresReason).Forget();
    }
}

// Stops at the first figure that has a place, and answers false for an empty tray.
bool CoreLevelController::AnyTrayFigureFits() const {
    for (Figure* figure : _figureQueue->ActiveQueueFigures()) {
        if (_figurePossiblePlacementChecker->IsFigurePlacementPossible(*figure)) return true;
    }
    return false;
}

// The win and lose delays end with the level: a cancelled module never resumes into its screens.
Task<> CoreLevelController::WaitLevelDelay(float seconds) {
    co_await Delay(seconds, DelayType::DeltaTime, _cancellationToken);
}

Task<> CoreLevelController::Win() {
    Subscription inputLock = _gameInputDisabler->DisableInput();
    SendLevelEndEvent("Win", "Win level");
    StopGameCycle();
    const int index = _arguments->LevelIndexToStart();
    // Progress moves only when the won level is the next unpassed one. With 4 levels passed,
    // winning index 4 makes it 5, while replaying index 2 leaves it at 4. It is raised before the
    // delay, so leaving during the wait does not lose it.
    if (_commonProfile->LevelsPassedCount.Value() == index) _commonProfile->LevelsPassedCount.SetValue(index + 1);
    co_await WaitLevelDelay(_uiGameCoreConfig->DelayBeforOpenWinScreen);
    _screens->ShowWinScreen();
}

// The reason is taken by value because it must survive in the coroutine after the caller has gone
// on. The delay is in whole seconds, and the cheat passes 0.
Task<> CoreLevelController::Lose(int delay, std::string reason) {
    Subscription inputLock = _gameInputDisabler->DisableInput();
    SendLevelEndEvent("Lose", reason);
    StopGameCycle();
    co_await WaitLevelDelay(static_cast<float>(delay));
    _screens->ShowLoseScreen();
}

Task<> CoreLevelController::Revive() {
    StopGameCycle();
    // The drag stays stopped while the popup is open and starts again only through
    // TestTrayAfterDeal.
    const RevivePopupResult result = co_await _screens->ShowRevivePopup();
    if (_cancellationToken.IsCancellationRequested()) co_return;
    if (result != RevivePopupResult::Revive) {
        _screens->ShowLoseScreen();
        co_return;
    }
    // An attempt is spent only once the player accepts, so closing the level with the popup open
    // costs nothing. With 1 attempt the count drops to 0, and running out of figures again loses
    // the level.
    _playerProgressProfile->LevelReviveAttemptsLeft -= 1;
    // The revive's steps replace the level's before the queue deals from them.
    _boardStepsProvider->SetSteps(_level->ReviveSteps);
    _figureQueue->SetupQueue();
    // The board is not cleared here, so the new tray is tested against it as it stands and may be
    // lost at once.
    TestTrayAfterDeal();
}

void CoreLevelController::SendLevelEndEvent(const std::string& result, const std::string& reason) {
    if (!_analyticsService) return;
    // Levels are counted from 0 in the code and from 1 in the event, so index 0 is reported as
    // level 1.
    const LevelEndEvent levelEnd(_arguments->LevelIndexToStart() + 1, result, reason, _level->Goal.ResourceToCollect,
                                 _resourceCollector->ResourcesProgress(), _figuresDroppedCount);
    _analyticsService->LogEvent(levelEnd);
}

}  // namespace landrix
