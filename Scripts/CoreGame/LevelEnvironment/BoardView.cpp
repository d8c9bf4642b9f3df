/*
 * Builds the board's scene objects once and then copies the model's state onto them every frame.
 * Build lays the ground and frame, gives each existing figure a view and subscribes for later
 * ones; Sync drops dead views, updates the rest and then the parachutes. Views and canopies are
 * held through Refs that can go empty when their objects are destroyed, so they are checked before
 * use. The free functions at the end place the camera and tray from the same grid measurements.
 */
#include "Scripts/CoreGame/LevelEnvironment/BoardView.h"

#include <algorithm>
#include <cmath>

#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "Scripts/CoreGame/Buildings/ParachuteView.h"
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"
#include "Scripts/CoreGame/Figures/FigureView.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "engine/async/PlayerLoop.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

// Below the blocks' slabs (their bottom is 0.15 under a block's centre).
constexpr float GroundHeight = -0.17f;
constexpr float CameraPitch = 58.0f;
// The vertical angle in degrees; PlaceBoardCamera's distance formula relies on that.
constexpr float CameraFieldOfView = 40.0f;

// Size and colour are built into the box mesh, so every tile gets a mesh of its own and keeps a
// scale of one.
void AddTile(Transform& parent, Vec3 position, Vec3 size, Color32 color) {
    GameObject& tile = GameObject::Create("Tile", &parent);
    tile.GetTransform().SetLocalPosition(position);
    auto& renderer = tile.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<const Mesh>(MeshPrimitives::Box(size, color)));
}

}  // namespace

// The component is added without arguments, so Build has to follow at once; before it the view has
// no ground, figures or subscription.
BoardView& BoardView::Create(const StackelGridSizeProvider& gridSize, Figure::Factory& factory,
                             const BuildingsFlyAwayProcessor* flyAway, int figuresLayer) {
    GameObject& object = GameObject::Create("StackelBoardObject");
    auto& view = object.AddComponent<BoardView>();
    view.Build(gridSize, factory, flyAway, figuresLayer);
    return view;
}

void BoardView::Build(const StackelGridSizeProvider& gridSize, Figure::Factory& factory,
                      const BuildingsFlyAwayProcessor* flyAway, int figuresLayer) {
    _figuresLayer = figuresLayer;
    _flyAway = flyAway;
    GameObject& ground = GameObject::Create("Ground", &GetTransform());
    const Vec2Int cells = gridSize.CellsCount();
    const Vec3 center = gridSize.GridCenter();
    // The cells in a checker of two sand shades, each its own tile so that the painter's order
    // keeps blocks in front of the cells below them.
    for (int x = 0; x < cells.x; ++x) {
        for (int y = 0; y < cells.y; ++y) {
            // Cells are one unit wide and centred on the grid. With 4 columns the x offsets are
            // -1.5, -0.5, 0.5 and 1.5; with 4 rows, row 0 lies at z +1.5, the side far from the
            // camera, and row 3 at -1.5.
            const Vec3 cell(center.x + (static_cast<float>(x) - static_cast<float>(cells.x - 1) / 2.0f), GroundHeight,
                            center.z + (static_cast<float>(cells.y - 1) / 2.0f - static_cast<float>(y)));
            const bool dark = (x + y) % 2 == 0;
            AddTile(ground.GetTransform(), cell, Vec3(1.0f, 0.02f, 1.0f),
                    dark ? Color32(214, 190, 140, 255) : Color32(226, 204, 156, 255));
        }
    }
    // A wooden frame round the board.
    const float halfWidth = static_cast<float>(cells.x) / 2.0f;
    const float halfDepth = static_cast<float>(cells.y) / 2.0f;
    const Color32 frame(124, 88, 56, 255);
    // Each pass lays one side bar and one end bar. The bars are 0.2 thick and centred 0.1 outside
    // the edge, so they touch the cells without covering them: for 4 columns the right bar spans
    // 2.0 to 2.2 from the centre.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        for (int y = 0; y < cells.y; ++y) {
            AddTile(ground.GetTransform(),
                    Vec3(center.x + sign * (halfWidth + 0.1f), GroundHeight + 0.04f,
                         center.z + halfDepth - 0.5f - static_cast<float>(y)),
                    Vec3(0.2f, 0.1f, 1.0f), frame);
        }
        for (int x = 0; x < cells.x; ++x) {
            AddTile(ground.GetTransform(),
                    Vec3(center.x - halfWidth + 0.5f + static_cast<float>(x), GroundHeight + 0.04f,
                         center.z + sign * (halfDepth + 0.1f)),
                    Vec3(1.0f, 0.1f, 0.2f), frame);
        }
    }
    // Figures that already exist are picked up here, as the subscription below reports just the
    // later ones.
    for (auto& figure : factory.Figures()) {
        _figureViews.emplace_back(&FigureView::Create(*figure, &GetTransform(), _figuresLayer));
    }
    _figureCreated = factory.FigureCreated().Subscribe([this](Figure& figure) {
        _figureViews.emplace_back(&FigureView::Create(figure, &GetTransform(), _figuresLayer));
    });
}

FigureView* BoardView::ViewOf(const Figure& figure) const {
    for (const auto& view : _figureViews) {
        // A view can die between two Syncs, so its Ref is tested before the figure is compared.
        if (auto* live = view.Get(); live && live->GetFigure() == &figure) return live;
    }
    return nullptr;
}

void BoardView::Sync() {
    // Must come before the loop below, which dereferences each Ref without a check.
    std::erase_if(_figureViews, [](const Ref<FigureView>& view) { return !view.Get() || !view->GetFigure(); });
    for (const auto& view : _figureViews) view->Sync();
    SyncParachutes();
}

// Canopies are matched to flying buildings by index and reused. The list grows to the largest
// number seen in the air at once, and the surplus is switched off rather than destroyed.
void BoardView::SyncParachutes() {
    const std::size_t flying = _flyAway ? _flyAway->Flying().size() : 0;
    while (_parachutes.size() < flying) {
        GameObject& canopy = GameObject::Create("ParachuteView", &GetTransform());
        canopy.AddComponent<MeshRenderer>();
        _parachutes.emplace_back(&canopy);
    }
    const float time = PlayerLoop::TryMain() ? static_cast<float>(PlayerLoop::Main().TimeValues().time) : 0.0f;
    for (std::size_t i = 0; i < _parachutes.size(); ++i) {
        GameObject* canopy = _parachutes[i].Get();
        if (!canopy) continue;
        canopy->SetActive(i < flying);
        // Keeps the index below within Flying(), and keeps a null _flyAway from being used, since
        // the count is then 0.
        if (i >= flying) continue;
        const ParachuteView& parachute = *_flyAway->Flying()[i];
        auto mesh = BoardMeshes::Parachute(parachute.Mesh());
        // When a building leaves the flying list, those after it can move to another canopy, so
        // the mesh is compared each time and replaced only when it differs.
        if (auto* renderer = canopy->GetComponent<MeshRenderer>(); renderer->GetMesh() != mesh) renderer->SetMesh(std::move(mesh));
        // Swings up to 8 degrees either way; adding the index shifts the phase, so neighbours do
        // not swing in step.
        const float sway = parachute.IsSwaying() ? 8.0f * std::sin(time * 3.0f + static_cast<float>(i)) : 0.0f;
        canopy->GetTransform().SetPositionAndRotation(parachute.Position(),
                                                      parachute.Rotation() * Quaternion::Euler(0.0f, 0.0f, sway));
        // The floor keeps the scale above zero. An opening of 0.5 gives a width of 0.5 and a
        // height of 0.7; a full one gives 1 for both.
        const float opening = std::max(parachute.CanopyOpening(), 0.05f);
        canopy->GetTransform().SetLocalScale(Vec3(opening, 0.4f + 0.6f * opening, opening));
    }
}

void PlaceBoardCamera(Camera& camera, const StackelGridSizeProvider& gridSize) {
    const Vec2 size = gridSize.BoardFieldSize();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(CameraFieldOfView);
    // Far enough for the board and a tray's depth in front of it to fit the vertical view.
    const float span = std::max(size.y + 4.5f, (size.x + 1.0f) / std::max(camera.Aspect(), 0.1f));
    // Half the span over the tangent of half the angle is the distance at which the span fills the
    // view's height; a span of 12 gives about 6 / 0.364 + 1 = 17.5. The board's width counts
    // divided by the aspect, so a narrow screen moves the camera back.
    const float distance = span / (2.0f * std::tan(CameraFieldOfView * 0.5f * 3.14159265f / 180.0f)) + 1.0f;
    const Vec3 focus = gridSize.GridCenter() + Vec3(0.0f, 0.0f, -1.6f);
    const Quaternion rotation = Quaternion::Euler(CameraPitch, 0.0f, 0.0f);
    // Backing off along the view direction keeps the focus point in the middle of the view.
    camera.GetTransform().SetPositionAndRotation(focus - rotation * Vec3::forward * distance, rotation);
}

// For a board 8 deep the tray's centre lies 4 + 1.8 = 5.8 in front of the grid's centre.
Vec3 TrayCenter(const StackelGridSizeProvider& gridSize) {
    return gridSize.GridCenter() + Vec3(0.0f, 0.0f, -gridSize.BoardFieldSize().y / 2.0f - 1.8f);
}

}  // namespace landrix
