#pragma once

#include <optional>
#include <unordered_set>

#include "Scripts/CoreGame/FigureControls/IFigureLandController.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

class BuildingAvailableCellsHighlightsController;
class BuildingEffectAreaHighlightController;
class Figure;
class FigureIconsHintController;
class FigureLandingVisualizer;
class ILandPositionHighlightController;
class ITilesSoundPlayer;
class StackelGridArea;
class TerraformResourceHintController;
struct CurrentFigureControllerConfig;

// The figure in the player's hand: where it would land, the preview and hints there (refreshed
// only when the snapped position changes), the move sound, and its landing. The cells of a landing
// are reserved from release until the figure is in the grid, so no later figure snaps onto them.
class CurrentFigureController final : public IFigureLandController {
public:
    LANDRIX_INTERFACES(IFigureLandController);

    struct Hints {
        ILandPositionHighlightController& Preview;
        BuildingEffectAreaHighlightController& EffectArea;
        TerraformResourceHintController& ResourceHints;
        BuildingAvailableCellsHighlightsController& AvailableCells;
    };

    // Everything given must outlive the controller; the icons may be null (no tray icons).
    CurrentFigureController(ITilesSoundPlayer& sounds, Hints hints, StackelGridArea& gridArea,
                            const CurrentFigureControllerConfig& config, FigureIconsHintController* iconsHintController,
                            FigureLandingVisualizer& landingVisualizer);

    const IReadOnlyReactiveProperty<std::optional<Vec3>>& CurrentLandPosition() const override {
        return _currentLandPosition;
    }
    void UpdateLandPositionAtMove() override;
    Task<> LandFigure() override;

    bool CanLandFigure() const { return _canLandFigure; }
    Figure* CurrentFigure() const { return _currentFigure; }
    void SetCurrentFigure(Figure& figure);
    void ResetCurrentFigure();
    // Cells that landings under way will take.
    const std::unordered_multiset<Vec2Int>& ReservedCells() const { return _reservedCells; }

private:
    bool UpdateLandPosition();
    void CacheCurrentFigureBounds();
    static void SetFigureLook(Figure& figure, Color look);

    ITilesSoundPlayer& _sounds;
    Hints _hints;
    StackelGridArea& _gridArea;
    const CurrentFigureControllerConfig& _config;
    FigureIconsHintController* _iconsHintController;
    FigureLandingVisualizer& _landingVisualizer;
    ReactiveProperty<std::optional<Vec3>> _currentLandPosition{std::nullopt};
    Figure* _currentFigure = nullptr;
    Bounds _currenFigureLocalBounds;
    bool _canLandFigure = false;
    std::unordered_multiset<Vec2Int> _reservedCells;
};

}  // namespace landrix
