/*
 * Builds the board of one play and connects its parts. The constructor picks the level by its
 * index, passes the services and earlier members on to later members, then hands out the effects
 * and runs the Initialize calls. The destructor stops the drag loop first. The tray's place and
 * size are derived from the board's size and are not stored.
 */
#include "Scripts/CoreGame/CoreIntegration/CoreLevelBoard.h"

#include <stdexcept>
#include <string>

#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreGame/Vfx/BoardEffectTemplates.h"

namespace landrix {
namespace {

// Finds the level to play and refuses an index outside the list. With 10 levels, 0 to 9 are
// accepted, while -1 and 10 throw with the index and the list's length in the message.
const LevelData& LevelOf(const CoreGameContent& content, const CoreModuleArguments& arguments) {
    const int index = arguments.LevelIndexToStart();
    if (index < 0 || static_cast<std::size_t>(index) >= content.Levels.Levels.size()) {
        throw std::out_of_range("Level " + std::to_string(index) + " is not in the level list of " +
                                std::to_string(content.Levels.Levels.size()) + " levels");
    }
    return content.Levels.Levels[static_cast<std::size_t>(index)];
}

// The land kinds' dust colours, as their tops are drawn.
Color DustColor(ReliefType land) {
    // Plain has no case of its own and takes the default colour, as would any other kind not
    // listed.
    switch (land) {
        case ReliefType::Forest: return Color(0.35f, 0.6f, 0.3f, 1.0f);
        case ReliefType::Mountains: return Color(0.62f, 0.6f, 0.58f, 1.0f);
        case ReliefType::River: return Color(0.45f, 0.65f, 0.9f, 1.0f);
        default: return Color(0.85f, 0.78f, 0.5f, 1.0f);
    }
}

}  // namespace

// C++ initialises members in the order the header declares them, whatever the order here. Members
// missing from this list, such as grid, steps, pools and disabler, are made by their declarations
// in between, which is why they can already be passed on here.
CoreLevelBoard::CoreLevelBoard(const CoreLevelBoardServices& services)
    : content(services.Content),
      random(services.Seed),
      size(LevelOf(services.Content, services.Arguments).BoardSize, Vec3()),
      factory(content.Buildings, content.Reliefs, random.BlockMeshes),
      collector(services.Arguments, services.Analytics),
      terraforming(grid, content.Buildings, collector),
      linesCombo(content.LinesCombo, size, grid, services.Wallet, services.Analytics, services.Arguments,
                 services.Localizer),
      collect(content.CollectBlockInBuilding),
      burning(content.BurningCells),
      flyAway(content.ParachuteView, random.FlyAwayDirections),
      field(linesCombo, size, grid, terraforming, services.Features, collect, burning, flyAway),
      queue(content.Queue, content.Figures, factory, size, steps, services.LevelEnd, random.Queue),
      initializer(size, grid, factory, content.Figures, content.Levels, services.Arguments),
      converter(services.HudRoot),
      hintFactory(content.Buildings, templates, converter, services.HintsParent, pools, content.ResourcesViews,
                  ResourceIconSprite),
      effectArea(content.Buildings, grid, pools, templates, hintFactory),
      resourceHints(content.Buildings, grid, terraforming, pools, templates, hintFactory),
      availableCells(content.Buildings, grid, pools, templates),
      landingDust(BoardEffectTemplates::LandingDust(DustColor(ReliefType::Plain))),
      lineFire(BoardEffectTemplates::LineFire()),
      lineHighlight(BoardEffectTemplates::LineHighlight()),
      visualizer(landingConfig, content.Reliefs, services.Sounds, pools, random.BlockMeshes, services.LevelEnd),
      view(BoardView::Create(size, factory, &flyAway, FiguresLayer)),
      controller(services.Sounds, {preview, effectArea, resourceHints, availableCells}, grid, figureConfig, nullptr,
                 visualizer),
      inputHandler(services.PointerInput, disabler),
      drag(inputHandler, dragConfig, services.Cameras, controller) {
    // The config keeps the address of landingDust, a member of this same board. It is filled in
    // before the visualizer's Initialize below.
    landingConfig.LandingVfxs = {{ReliefType::Plain, &landingDust}};
    burning.SetBurningParticleVfx(pools, lineFire);
    linesCombo.SetHighlightVfx(pools, lineHighlight);
    // The hint factory is initialised ahead of the effect area controller, which was built with
    // it.
    hintFactory.Initialize();
    effectArea.Initialize();
    availableCells.Initialize();
    visualizer.Initialize();
    // The drag looks for figures on the same layer that the board view was created with.
    dragConfig.ObjectLayerMask = LayerMask::Bit(FiguresLayer);
}

CoreLevelBoard::~CoreLevelBoard() {
    // A destructor's body runs before any member is destroyed, so the drag is stopped while the
    // controller and the input handler still exist.
    drag.Dispose();
}

Vec3 CoreLevelBoard::TrayCenter() const {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    return landrix::TrayCenter(size);
}

Vec2Int CoreLevelBoard::TraySize() const {
    // A board 8 cells wide gets a tray of 8 by 2 cells.
    return Vec2Int(size.CellsCount().x, 2);
}

}  // namespace landrix
