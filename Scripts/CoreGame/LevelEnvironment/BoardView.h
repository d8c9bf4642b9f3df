#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/Figure.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BuildingsFlyAwayProcessor;
class Camera;
class FigureView;
class GameObject;
class StackelGridSizeProvider;

// The board drawn in the level scene: the ground and its cells, a view for every figure the
// factory makes (the tray's, the dragged one, the landed blocks), and the parachutes in the air.
// Everything follows the model each frame; the model knows none of it.
class BoardView final : public Component {
public:
    // The object "StackelBoardObject" with the ground and the views; figures' objects are on
    // `figuresLayer` (the pick-up ray's). Everything given must outlive it; `flyAway` may be null
    // (no parachutes drawn).
    static BoardView& Create(const StackelGridSizeProvider& gridSize, Figure::Factory& factory,
                             const BuildingsFlyAwayProcessor* flyAway, int figuresLayer);

    // The view of a figure; null when it has none.
    FigureView* ViewOf(const Figure& figure) const;
    // Brings every view to the model now (each frame's LateUpdate does it too).
    void Sync();

protected:
    void LateUpdate() override { Sync(); }

private:
    void Build(const StackelGridSizeProvider& gridSize, Figure::Factory& factory,
               const BuildingsFlyAwayProcessor* flyAway, int figuresLayer);
    void SyncParachutes();

    int _figuresLayer = 0;
    const BuildingsFlyAwayProcessor* _flyAway = nullptr;
    std::vector<Ref<FigureView>> _figureViews;
    std::vector<Ref<GameObject>> _parachutes;
    Subscription _figureCreated;
};

// Places a perspective camera behind the board's near edge, tilted down onto it, so that the board
// and the tray in front of it fill the view's width.
void PlaceBoardCamera(Camera& camera, const StackelGridSizeProvider& gridSize);

// The centre of the tray: in front of the board's near edge.
Vec3 TrayCenter(const StackelGridSizeProvider& gridSize);

}  // namespace landrix
