/*
 * Installs one play of a level into the scene's container. InstallBindings first checks the scene
 * parts and the chosen level, then binds the content and whatever the host application has not
 * bound itself, and only then builds the CoreLevelBoard from the services gathered so far. The
 * board's members are bound one by one afterwards, so that later objects share the instances the
 * board has already wired together. The level controller is bound near the end because it takes
 * many of these objects.
 */
#include "Scripts/CoreGame/CoreIntegration/CoreGameInstaller.h"

#include <random>
#include <stdexcept>

#include "Scripts/CoreGame/Cheats/LevelCheats.h"
#include "Scripts/CoreGame/Cheats/QueueCheats.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelBoard.h"
#include "Scripts/CoreGame/CoreIntegration/CoreLevelController.h"
#include "Scripts/CoreGame/CoreIntegration/ILevelTutorialContext.h"
#include "Scripts/CoreGame/CoreIntegration/GameCoreCameraStateProvider.h"
#include "Scripts/CoreGame/FigureControls/AudioTilesSoundPlayer.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/CoreGame/UI/AdvertisedFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "Scripts/CoreIntegration/Conditions/GameConditionFactory.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Conditions/GameConditionsController.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Prefab.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

namespace landrix {
namespace {

// Until the game's analytics are bound, the level's events go to the log.
class LoggedAnalytics final : public IAnalyticsService {
public:
    LANDRIX_INTERFACES(IAnalyticsService);
    void LogEvent(const AnalyticsEvent& analyticsEvent) override {
        // Only the event's name is written; whatever else the event carries is left out of the
        // log.
        Log::Info("analytics: " + analyticsEvent.Names().Name);
    }
};

// Lets a host application's own T win over a local one. The binding is looked up first, and a
// single T is bound here only when there is none, so the Resolve that follows has something to
// find in both cases.
template <class T>
T& BoundOrLocal(Container& container) {
    if (!container.HasBinding<T>()) container.Bind<T>().AsSingle();
    return container.Resolve<T>();
}

}  // namespace

void CoreGameInstaller::InstallBindings(Container& container) {
    // These four pointers are filled in by the code that builds the scene, before the install
    // runs. A null one is a mistake in that wiring, hence a logic_error, while bad content further
    // down raises a runtime_error.
    if (!_content || !_gameCoreCameraStateProvider || !_screens || !_hudRoot) {
        throw std::logic_error("The level scene's installer lacks its scene parts");
    }
    const auto& arguments = container.Resolve<CoreModuleArguments>();
    // The index is raised to 0 before the cast because a negative int would turn into a huge
    // size_t. That makes -1 be tested as level 0, which may well be playable, so the second half
    // of the condition refuses negative indices on its own.
    if (!_content->IsLevelPlayable(static_cast<std::size_t>(std::max(arguments.LevelIndexToStart(), 0))) ||
        arguments.LevelIndexToStart() < 0) {
        throw std::runtime_error("Level " + std::to_string(arguments.LevelIndexToStart()) +
                                 " can not be played: it is not in the content or its content has errors");
    }
    // The content and its level list are bound as existing instances, so the container refers to
    // the same objects the scene was registered with.
    container.Bind<CoreGameContent>().FromInstance(*_content);
    container.Bind<LevelsConfig>().FromInstance(_content->Levels);
    auto& features = BoundOrLocal<FeaturesConfig>(container);
    // Called for the binding alone; the controller takes the profile later through its Construct.
    BoundOrLocal<PlayerProgressProfile>(container);
    // The check is made on the interface, so any analytics the host has bound keep the events away
    // from the log.
    if (!container.HasBinding<IAnalyticsService>()) container.BindInterfacesTo<LoggedAnalytics>().AsSingle();
    if (!container.HasBinding<CurrenciesViewsConfig>()) {
        container.Bind<CurrenciesViewsConfig>().FromInstance(
            std::make_unique<CurrenciesViewsConfig>(CurrenciesViewsConfig::Shipped()));
    }
    // The spot engine decides the free revive; a host without one grants it at once.
    if (container.HasBinding<MonetizationMediatorService>())
        container.BindInterfacesTo<AdvertisedFreeReviveSpot>().AsSingle();
    else
        container.BindInterfacesTo<GrantedFreeReviveSpot>().AsSingle();

    container.Bind<GameCoreCameraStateProvider>().To<ICameraStateProvider>().FromInstance(*_gameCoreCameraStateProvider);
    // The row template is looked up before anything is built from it, so a wrong key in the
    // content stops the install with the key in the message and does not wait until the goal popup
    // opens.
    const std::string& rowKey = _content->UIGameCore.ReceiptWidgetViewPrefab;
    AssetCatalog* catalog = AssetCatalog::TryMain();
    if (!catalog || !catalog->Contains(rowKey)) {
        throw std::runtime_error("The goal popup's recipe row template '" + rowKey + "' is not in the catalog");
    }
    // The handle is given to the container and not kept in a local, because the factory below is
    // made from the prefab this handle loaded and is used long after this method returns.
    const auto& row = container.Own(std::make_unique<AssetHandle<Prefab>>(catalog->LoadAsset<Prefab>(rowKey)));
    container.Bind<ReceiptWidgetView::Factory>().FromInstance(
        std::make_unique<ReceiptWidgetView::Factory>(_content->UIGameCore, *row.Result()));
    // The screens are a component that the scene has already created, not an object the container
    // makes, so they are bound as an instance and queued separately to get their own dependencies.
    container.BindInterfacesAndSelfTo<CoreLevelScreens>().FromInstance(*_screens);
    container.QueueForInject(*_screens);
    auto& sounds = container.Own(std::make_unique<AudioTilesSoundPlayer>(container.Resolve<AudioService>()));

    // The values are matched to the fields of CoreLevelBoardServices by position, so a field added
    // or moved there has to be added or moved here too. The last one is the seed: a bound
    // LevelSeed replays its level, otherwise a fresh number is drawn for this play.
    const CoreLevelBoardServices services{*_content,
                                          arguments,
                                          features,
                                          container.Resolve<IWallet>(),
                                          container.Resolve<IAnalyticsService>(),
                                          container.Resolve<ILocalizer>(),
                                          sounds,
                                          Input::Main(),
                                          *_gameCoreCameraStateProvider,
                                          *_hudRoot,
                                          *_screens,
                                          container.Resolve<CancellationToken>(),
                                          container.HasBinding<LevelSeed>() ? container.Resolve<LevelSeed>().Value
                                                                            : std::random_device{}()};
    // The container owns the board, and the bindings below refer to its members, so the board has
    // to exist before them and stay as long as they are used.
    auto& board = container.Own(std::make_unique<CoreLevelBoard>(services));
    // The board's size is known only once the board is built, so the camera is placed here.
    // Without a world camera the step is skipped.
    if (Camera* camera = _gameCoreCameraStateProvider->WorldCamera()) PlaceBoardCamera(*camera, board.size);

    // The bounds are worked out from the board and are not a member of it, so they get an object
    // of their own. The controller passes them to the queue before the first tray is dealt.
    container.Bind<QueueBounds>().FromInstance(std::make_unique<QueueBounds>(QueueBounds{board.TrayCenter(), board.TraySize()}));
    container.Bind<StackelGridArea>().FromInstance(board.grid);
    container.BindInterfacesAndSelfTo<ResourceCollector>().FromInstance(board.collector);
    container.Bind<TerraformingMaker>().To<ILandedBuildingsInfoProvider>().FromInstance(board.terraforming);
    container.Bind<FigureQueue>().To<IFigureQueueProvider, FigureQueue>().FromInstance(board.queue);
    container.BindInterfacesTo<TurnsLeftCountProvider>().FromInstance(board.turnsLeft);
    container.Bind<StackelBoardInitializer>().FromInstance(board.initializer);
    container.Bind<FigurePossiblePlacementChecker>().FromInstance(board.checker);
    container.BindInterfacesTo<GridProcessingStatusProvider>().FromInstance(board.gridProcessing);
    container.Bind<FieldProcessor>().FromInstance(board.field);
    container.Bind<BoardStepsProvider>().FromInstance(board.steps);
    container.Bind<LandPositionHighlightController>().FromInstance(board.preview);
    container.Bind<GameInputDisabler>().FromInstance(board.disabler);
    container.Bind<DragAndDropHandler>().FromInstance(board.drag);
    container.Bind<CurrentFigureController>().To<IFigureLandController>().FromInstance(board.controller);

    container.Bind<WorldToUIConverter>().FromInstance(board.converter);
    container.Bind<MonoPoolsManager>().FromInstance(board.pools);
    BoundOrLocal<ResourceWidgetsFlyAnimationManagerConfig>(container);
    container.BindInterfacesAndSelfTo<ResourceWidgetsAnimationController>().AsSingle();
    container.BindInterfacesAndSelfTo<CurrencyWidgetsManager>().AsSingle();

    container.BindInterfacesAndSelfTo<GameConditionsController>().AsCached();
    container.Bind<GameConditionFactory>().To<BaseConditionsFactory>().AsSingle();
    // NonLazy has the controller made without anyone asking for it. Its Construct takes the
    // bounds, the grid, the queue, the processors and the conditions controller, so their bindings
    // belong to this same install.
    container.BindInterfacesAndSelfTo<CoreLevelController>().AsSingle().NonLazy();
    ContainerExtensions::BindCustomClass<QueueCheats>(container);
    ContainerExtensions::BindCustomClass<LevelCheats>(container);
}

}  // namespace landrix
