/*
 * Tracks the held figure from pick-up to its place in the grid. SetCurrentFigure tints and
 * measures it, UpdateLandPosition asks the grid where it would snap and refreshes the hints, and
 * LandFigure animates it and adds it to the grid. A landing outlives the drag that began it, so it
 * works from local copies while ResetCurrentFigure clears the shared state for the next figure.
 * _reservedCells links the two: landings fill it, and the snap check of a later figure reads it.
 */
#include "Scripts/CoreGame/FigureControls/CurrentFigureController.h"

#include "Scripts/CoreGame/FigureControls/CurrentFigureControllerConfig.h"
#include "Scripts/CoreGame/FigureControls/ITilesSoundPlayer.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingVisualizer.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FigureIconsHintController.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingAvailableCellsHighlightsController.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingEffectAreaHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/FigureLandCells.h"
#include "Scripts/CoreGame/LandPositionHighlight/ILandPositionHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintController.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"

namespace landrix {
namespace {

bool SamePosition(const std::optional<Vec3>& a, const std::optional<Vec3>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (*a - *b).sqrMagnitude() < 1e-10f;
}

}  // namespace

CurrentFigureController::CurrentFigureController(ITilesSoundPlayer& sounds, Hints hints, StackelGridArea& gridArea,
                                                 const CurrentFigureControllerConfig& config,
                                                 FigureIconsHintController* iconsHintController,
                                                 FigureLandingVisualizer& landingVisualizer)
    : _sounds(sounds),
      _hints(hints),
      _gridArea(gridArea),
      _config(config),
      _iconsHintController(iconsHintController),
      _landingVisualizer(landingVisualizer) {}

void CurrentFigureController::SetFigureLook(Figure& figure, Color look) {
    for (auto* block : figure.Blocks()) block->SetTint(look);
}

void CurrentFigureController::SetCurrentFigure(Figure& figure) {
    // Setting the same figure again skips the reset, so its snapped position is kept.
    if (_currentFigure && _currentFigure != &figure) ResetCurrentFigure();
    _currentFigure = &figure;
    _hints.Preview.UpdateHighlightRotation(figure.FigureType(), figure.Rotation());
    SetFigureLook(figure, _config.ActiveFigureLook);
    // Has to precede UpdateLandPosition, which passes these bounds to the grid.
    CacheCurrentFigureBounds();
    _hints.AvailableCells.PopulatePotentialBlocksIndexes(figure);
    // A figure picked up away from the board has no land position, which equals the empty one
    // already stored, so UpdateLandPosition returns false and draws nothing. The available cells
    // are then highlighted here, with none excluded.
    if (!UpdateLandPosition()) _hints.AvailableCells.UpdateAvailableCellsHighlight(figure, nullptr, _currentLandPosition.Value());
}

// Leaves _reservedCells alone, since a landing started from this drag may still be running and
// releases its own cells.
void CurrentFigureController::ResetCurrentFigure() {
    if (!_currentFigure) return;
    SetFigureLook(*_currentFigure, _config.DefaultFigureLook);
    _currentFigure = nullptr;
    _currentLandPosition.SetValue(std::nullopt);
    _canLandFigure = false;
    _hints.Preview.HideHighlightView();
    _hints.EffectArea.HideHighlightObjects();
    _hints.ResourceHints.HideResourceHints();
    _hints.AvailableCells.ClearHighlightedBlocks();
}

void CurrentFigureController::CacheCurrentFigureBounds() {
    const Figure& figure = *_currentFigure;
    if (figure.Blocks().empty()) {
        _currenFigureLocalBounds = Bounds();
        return;
    }
    // Starts as a zero-size box on the first block; a default box would also take in the world
    // origin.
    Bounds bounds(figure.Blocks().front()->Position(), Vec3());
    for (const auto* block : figure.Blocks()) bounds.Encapsulate(block->Position());
    // Makes the box relative to the figure so it stays valid as the figure moves. Blocks at x 4
    // and 6 with the figure at 4 give a centre of 5 - 4 = 1 and a width of 2, measured between
    // block positions.
    bounds.center = bounds.center - figure.Position();
    _currenFigureLocalBounds = bounds;
}

// Returns true only when the snapped position changed, which callers use to decide on the move
// sound or a first highlight.
bool CurrentFigureController::UpdateLandPosition() {
    if (!_currentFigure) return false;
    Figure& figure = *_currentFigure;
    const LandPositionData land = _gridArea.GetLandPosition(figure, _currenFigureLocalBounds);
    bool hasEnoughSpace = land.HasEnoughSpaceForLanding;
    if (land.Position && hasEnoughSpace && !_reservedCells.empty()) {
        for (const Vec2Int cell : FigureCellsAtLandPosition(_gridArea, figure, *land.Position)) {
            // One shared cell is enough to refuse the landing, although the position is still
            // previewed.
            if (_reservedCells.contains(cell)) hasEnoughSpace = false;
        }
    }
    if (SamePosition(land.Position, _currentLandPosition.Value())) return false;
    _currentLandPosition.SetValue(land.Position);
    _canLandFigure = land.Position.has_value() && hasEnoughSpace;
    const std::unordered_set<Vec2Int>* excluded = nullptr;
    if (land.Position) {
        _hints.Preview.ShowHighlightView(figure.FigureType());
        // The preview is placed even where the figure does not fit; the second argument tells it
        // which case it is showing.
        _hints.Preview.UpdateHighlightPosition(*land.Position, hasEnoughSpace);
        // Only the address of the returned set is kept, for the call at the end, so this has to
        // run before the available cells are updated. Null there means nothing is excluded.
        excluded = &_hints.EffectArea.UpdateEffectAreaHighlightIfBuilding(figure, *land.Position);
        _hints.ResourceHints.ShowTerraformResourceHintsIfNotBuilding(figure, *land.Position);
    } else {
        _hints.Preview.HideHighlightView();
        _hints.EffectArea.HideHighlightObjects();
        _hints.ResourceHints.HideResourceHints();
    }
    _hints.AvailableCells.UpdateAvailableCellsHighlight(figure, excluded, land.Position);
    return true;
}

void CurrentFigureController::UpdateLandPositionAtMove() {
    // Leaving the board changes the position to empty and stays silent, as does pick-up, which
    // calls UpdateLandPosition directly.
    if (UpdateLandPosition() && _currentLandPosition.Value()) _sounds.Play(TilesSounds::Move);
}

Task<> CurrentFigureController::LandFigure() {
    if (!_canLandFigure || !_currentFigure || !_currentLandPosition.Value()) co_return;
    // Figure, position and cells are all taken before the first wait, because the drag handler
    // resets the members as soon as this coroutine first suspends.
    Figure& figure = *_currentFigure;
    const Vec3 landPosition = *_currentLandPosition.Value();
    const auto cells = FigureCellsAtLandPosition(_gridArea, figure, landPosition);
    for (const Vec2Int cell : cells) _reservedCells.insert(cell);
    if (_iconsHintController) _iconsHintController->OnStartLandingFigure(figure);
    auto animation = _landingVisualizer.PlayFigureLandingAnimation(figure, landPosition);
    const bool cancelled = co_await animation;
    // Erasing through an iterator removes a single entry; erasing by value would also drop the
    // same cell held by another landing. This runs after a cancelled animation too, so no cell
    // stays blocked.
    for (const Vec2Int cell : cells) _reservedCells.erase(_reservedCells.find(cell));
    // Follows the release with no wait between, so no other figure can snap onto the cells in the
    // gap. After a cancelled animation the figure is left out of the grid.
    if (!cancelled) _gridArea.AddFigureToLandedBlocks(figure);
}

}  // namespace landrix
