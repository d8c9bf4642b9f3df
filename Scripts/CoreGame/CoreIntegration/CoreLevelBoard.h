/*
 * Declares one object that holds a level's whole board and the bundle of outside services it is
 * built from. Many members are constructed from members above them, so the order of declaration is
 * part of the logic. The grid and its size lie at the bottom; the turn resolution, the queue and
 * the hints are built over them; the figure controller joins the hints, the grid and the landing
 * visuals; and the drag handler at the end joins the input to that controller.
 */
#pragma once

// Every board object of one play of a level, made in dependency order from the level's content
// and the application's services: the grid, the figures and their factory, the queue, the turn
// resolution, the hints, the landing, the input and the drag loop, and the board's views.

#include <cstdint>

#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"
#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "Scripts/CoreGame/CoreIntegration/BoardRandomSources.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropConfig.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/FigureControls/CurrentFigureController.h"
#include "Scripts/CoreGame/FigureControls/CurrentFigureControllerConfig.h"
#include "Scripts/CoreGame/FigureControls/ITilesSoundPlayer.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingConfig.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingVisualizer.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/Inputs/GameInputHandler.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingAvailableCellsHighlightsController.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingEffectAreaHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/IResourceHintsParent.h"
#include "Scripts/CoreGame/LandPositionHighlight/LandPositionHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintController.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintFactory.h"
#include "Scripts/CoreGame/LevelEnvironment/BoardView.h"
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/GridProcessingStatusProvider.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "Scripts/CoreGame/StackelQueue/BoardStepsProvider.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "Scripts/CoreGame/StackelQueue/TurnsLeftCountProvider.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/scene/Prefab.h"

namespace landrix {

// Forward declarations are enough here because these types are used only by reference.
class IAnalyticsService;
class ILocalizer;
class IWallet;
class Input;
class RectTransform;

// The struct is mostly references, so it owns little and what it refers to must outlive it. It is
// filled by position, which makes the order of the fields matter to the code that creates it.
struct CoreLevelBoardServices {
    CoreGameContent& Content;
    // Gives the index of the level, from which the board's size is read.
    const CoreModuleArguments& Arguments;
    const FeaturesConfig& Features;
    IWallet& Wallet;
    IAnalyticsService& Analytics;
    const ILocalizer& Localizer;
    // Shared by the landing visualizer and the figure controller.
    ITilesSoundPlayer& Sounds;
    const Input& PointerInput;
    const ICameraStateProvider& Cameras;
    // The HUD's rectangle over the whole screen, where the resource hints show.
    RectTransform& HudRoot;
    // Goes to the hint factory together with the HUD rectangle.
    const IResourceHintsParent& HintsParent;
    // Held by value, unlike most of the fields. The queue and the landing visualizer each receive
    // it, so their work can end with the level.
    CancellationToken LevelEnd;
    // Starting value for the three sources in BoardRandomSources.
    std::uint32_t Seed;
};

// New members belong below everything they are constructed from. Destruction runs in reverse, so a
// member can still count on those above it while it is being destroyed.
class CoreLevelBoard {
public:
    // Used twice by the constructor, for the board view and for the drag's layer mask, and both
    // must agree or the drag would look for figures on another layer.
    static constexpr int FiguresLayer = 8;

    // Board size from the level's own layout. Throws when the level is not in the content.
    explicit CoreLevelBoard(const CoreLevelBoardServices& services);
    // Copying is ruled out because the members are built from one another: a copied part could
    // still refer to the grid or the queue of the first board.
    CoreLevelBoard(const CoreLevelBoard&) = delete;
    CoreLevelBoard& operator=(const CoreLevelBoard&) = delete;
    ~CoreLevelBoard();

    // Where the tray stands: in front of the board's near edge, as wide as the board.
    Vec3 TrayCenter() const;
    // Width and depth in cells, not in world units.
    Vec2Int TraySize() const;

    CoreGameContent& content;
    // Stands above the factory, the queue and the other members that are given one of its sources.
    BoardRandomSources random;
    StackelGridSizeProvider size;
    // Built from size, so size has to stay above it.
    StackelGridArea grid{size};
    Figure::Factory factory;
    ResourceCollector collector;
    TerraformingMaker terraforming;
    LinesComboProcessor linesCombo;
    CollectBlockInBuildingProcessor collect;
    BurningCellsProcessor burning;
    BuildingsFlyAwayProcessor flyAway;
    FieldProcessor field;
    // Has to precede the queue, which is constructed with it. The level controller puts the
    // level's steps in before the first deal.
    BoardStepsProvider steps;
    FigureQueue queue;
    TurnsLeftCountProvider turnsLeft{queue};
    StackelBoardInitializer initializer;
    // Works on the live grid, which lets the controller ask after each landing whether a tray
    // figure still fits.
    FigurePossiblePlacementChecker checker{size, grid};
    GridProcessingStatusProvider gridProcessing;
    MonoPoolsManager pools;
    BoardHintTemplates templates{content.Figures};
    // Part of a chain of three: the config is made from templates above it, and the preview below
    // is made from the config.
    LandPositionHighlightConfig highlightConfig = LandPositionHighlightConfig::FromTemplates(templates);
    LandPositionHighlightController preview{highlightConfig};
    WorldToUIConverter converter;
    TerraformResourceHintFactory hintFactory;
    BuildingEffectAreaHighlightController effectArea;
    TerraformResourceHintController resourceHints;
    BuildingAvailableCellsHighlightsController availableCells;
    // landingConfig stores a pointer to this prefab. Being declared earlier, the prefab is
    // destroyed after the config.
    Prefab landingDust;
    Prefab lineFire;
    Prefab lineHighlight;
    FigureLandingConfig landingConfig;
    FigureLandingVisualizer visualizer;
    CurrentFigureControllerConfig figureConfig;
    // A reference to what BoardView::Create returns, so destroying the board does not destroy the
    // view through this member.
    BoardView& view;
    CurrentFigureController controller;
    // Declared before the input handler, which is built with it. The controller uses this same
    // object to lock the input during a landing.
    GameInputDisabler disabler;
    GameInputHandler inputHandler;
    DragAndDropConfig dragConfig;
    // Declared last, since it needs the input handler, its config and the figure controller.
    DragAndDropHandler drag;
};

}  // namespace landrix
