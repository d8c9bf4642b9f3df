/*
 * Declares the controller that takes one level from start to result, along with the two small
 * interfaces through which cheats and the pause popup reach it. Collaborators arrive through
 * Construct, not a constructor, and their pointer fields start null, so Construct has to come
 * before Initialize and before any call that uses them. Work that has to wait is split into Task
 * coroutines for the cycle, the landing, the win, the loss and the revive. The level, its passed
 * flag, the landing subscription and the drop count are fields, so they last from one of these
 * steps to the next.
 */
#pragma once

#include <memory>
#include <string>

#include "Scripts/CoreGame/Configs/LevelData.h"
#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/UIGameCoreConfig.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/CoreIntegration/ILevelScreens.h"
#include "Scripts/CoreGame/StackelGrid/FigureLandResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class CommonProfile;
class DragAndDropHandler;
class FieldProcessor;
class FigurePossiblePlacementChecker;
class GameConditionsController;
class GameInputDisabler;
class IAnalyticsService;
class IFigureQueueProvider;
class IGridProcessing;
class ILevelTutorialContext;
class BoardStepsProvider;
class LandPositionHighlightController;
class PlayerProgressProfile;
class ResourceCollector;
class StackelBoardInitializer;
class StackelGridArea;

// Where the tray stands: its centre and its width along x and depth along z, in world units.
struct QueueBounds {
    Vec3 Center;
    // Whole units only; the second component is the depth along z, and the default describes a
    // tray of one by one.
    Vec2Int BoundsSize{1, 1};
};

// The debug menu's level cheats.
class ILevelCheatsProvider {
public:
    virtual ~ILevelCheatsProvider() = default;
    virtual void Cheats_Win() = 0;
    virtual void Cheats_Lose() = 0;
};

// What the pause popup's restart and main-menu buttons call.
class IPausePopupEndButtonsHandler {
public:
    virtual ~IPausePopupEndButtonsHandler() = default;
    // Both buttons share this one call, so the result passed in is all that tells them apart.
    virtual void Handle(CoreGameModuleResult result) = 0;
};

// Conducts one play of a level: builds it, runs the drag loop while the HUD shows, and after each
// landing decides whether play goes on, the level is won, lost, or offered a revive.
class CoreLevelController final : public IInitializable,
                                  public ILevelCheatsProvider,
                                  public IDisposable,
                                  public IPausePopupEndButtonsHandler {
public:
    LANDRIX_INTERFACES(IInitializable, ILevelCheatsProvider, IDisposable, IPausePopupEndButtonsHandler);

    // These texts have the form in which Lose and SendLevelEndEvent take their reason: each
    // converts to the std::string parameter.
    static constexpr const char* NoFitReason = "Can not place any figure on field";
    static constexpr const char* NoFiguresReason = "No figures left";
    static constexpr const char* CheatsReason = "cheats";
    // Whole numbers because Lose takes its delay as an int; WaitLevelDelay takes float seconds,
    // and 1 and 2 convert to float exactly.
    static constexpr int NoFitLoseDelay = 1;
    static constexpr int NoFiguresLoseDelay = 2;

    // The matching fields are raw pointers, except those for the tray bounds and the token, so the
    // objects passed here have to outlive the controller. A temporary given for one of the const
    // references would leave its field dangling. Parameters taken as references must exist, while
    // analyticsService, landPositionHighlightController and tutorialContext are pointers and can
    // be null.
    void Construct(const QueueBounds& queueBounds, CoreGameToken& gameToken, StackelGridArea& gridArea,
                   IAnalyticsService* analyticsService, LandPositionHighlightController* landPositionHighlightController,
                   FigurePossiblePlacementChecker& figurePossiblePlacementChecker, IFigureQueueProvider& figureQueue,
                   CommonProfile& commonProfile, PlayerProgressProfile& playerProgressProfile,
                   const LevelsConfig& levelsConfig, const UIGameCoreConfig& uiGameCoreConfig,
                   GameConditionsController& gameConditionsController, const CoreModuleArguments& arguments,
                   DragAndDropHandler& dragAndDropHandler, StackelBoardInitializer& boardInitializer,
                   FieldProcessor& fieldProcessor, BoardStepsProvider& boardStepsProvider,
                   GameInputDisabler& gameInputDisabler, IGridProcessing& gridProcessing,
                   ResourceCollector& resourceCollector, ILevelScreens& screens, CancellationToken& moduleEnd,
                   ILevelTutorialContext* tutorialContext = nullptr);

    // Builds the level and starts the game cycle. Throws when the level cannot be played: an index
    // outside the level list, or a queue that cannot be dealt.
    void Initialize() override;
    void Dispose() override;
    void Cheats_Win() override;
    void Cheats_Lose() override;
    void Handle(CoreGameModuleResult result) override;

    int FiguresDroppedCount() const { return _figuresDroppedCount; }
    // Gives false while the property is still unset, so it can be asked before the level is built.
    bool IsLevelPassed() const { return _isLevelPassed && _isLevelPassed->Value(); }
    // Dereferences _level without a check, unlike IsLevelPassed, so it may be called only once a
    // level has been set.
    const LevelData& Level() const { return *_level; }

private:
    Task<> BeginGameCycle();
    void StopGameCycle();
    // Returns void and so cannot await anything itself; the part of a landing that takes time
    // belongs in the coroutines below.
    void OnFigureLanded(const FigureLandResult& result);
    // The result is taken by value here and in LandingFlow because a coroutine can outlive its
    // caller's expression: a reference parameter could dangle after the first wait.
    Task<> Landing(FigureLandResult result);
    Task<> LandingFlow(FigureLandResult result);
    // The tray's first fitting figure ends nothing; none fitting loses the level.
    bool AnyTrayFigureFits() const;
    void TestTrayAfterDeal();
    Task<> Win();
    // The reason is a by-value string for the same cause: it has to survive the delay.
    // SendLevelEndEvent is a plain function, so references are enough there.
    Task<> Lose(int delay, std::string reason);
    Task<> Revive();
    Task<> WaitLevelDelay(float seconds);
    void SendLevelEndEvent(const std::string& result, const std::string& reason);

    QueueBounds _queueBounds;
    CoreGameToken* _gameToken = nullptr;
    StackelGridArea* _gridArea = nullptr;
    // This pointer and the next one can be null, as Construct accepts them as pointers, so test
    // them before use.
    IAnalyticsService* _analyticsService = nullptr;
    LandPositionHighlightController* _landPositionHighlightController = nullptr;
    FigurePossiblePlacementChecker* _figurePossiblePlacementChecker = nullptr;
    IFigureQueueProvider* _figureQueue = nullptr;
    CommonProfile* _commonProfile = nullptr;
    PlayerProgressProfile* _playerProgressProfile = nullptr;
    const LevelsConfig* _levelsConfig = nullptr;
    const UIGameCoreConfig* _uiGameCoreConfig = nullptr;
    GameConditionsController* _gameConditionsController = nullptr;
    const CoreModuleArguments* _arguments = nullptr;
    DragAndDropHandler* _dragAndDropHandler = nullptr;
    StackelBoardInitializer* _boardInitializer = nullptr;
    FieldProcessor* _fieldProcessor = nullptr;
    BoardStepsProvider* _boardStepsProvider = nullptr;
    GameInputDisabler* _gameInputDisabler = nullptr;
    IGridProcessing* _gridProcessing = nullptr;
    ResourceCollector* _resourceCollector = nullptr;
    ILevelScreens* _screens = nullptr;
    // Held by value, so it does not depend on the lifetime of the token object handed to
    // Construct.
    CancellationToken _cancellationToken;
    ILevelTutorialContext* _tutorialContext = nullptr;

    // Points at level data that this class does not own; null until a level is chosen.
    const LevelData* _level = nullptr;
    // Shared ownership keeps the property alive for as long as the controller reads it, and the
    // const read-only type prevents changing it from here.
    std::shared_ptr<const IReadOnlyReactiveProperty<bool>> _isLevelPassed;
    Subscription _figureLanded;
    int _figuresDroppedCount = 0;
};

}  // namespace landrix
