/*
 * Builds the board's hint prefabs in code, each as a name plus a function that fills a given root
 * object. Shared helpers add mesh pieces and four-bar borders, and the constructor combines them
 * into previews per figure type, an outline tile, a UI icon and a cell glow. The view components
 * receive pointers to their own pieces here, which is what lets them recolour or hide bars later.
 */
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"

#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace landrix {
namespace {

// Just above the ground and under a landed block's slab.
constexpr float PreviewHeight = -0.14f;

MeshRenderer& AddPiece(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh, Vec3 position,
                       Quaternion rotation = Quaternion::identity) {
    GameObject& piece = GameObject::Create(name, &parent.GetTransform());
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalRotation(rotation);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    return renderer;
}

Prefab PreviewOf(FigureType type, std::vector<Vec3> blocks) {
    // Captures the block list by copy, since the parameter is gone once this function returns.
    return Prefab("Preview" + std::string(ToString(type)), [blocks](GameObject& root) {
        // Only x and z come from the block: one at (1, 0.5, 2) gets its tile at (1, -0.14, 2).
        for (const Vec3 block : blocks) AddPiece(root, "Cell", BoardMeshes::CellTile(0.04f), Vec3(block.x, PreviewHeight, block.z));
    });
}

// The four bars of a cell's border in the order above, right, below, left (row 0 at the far edge,
// so "above" is +z).
std::array<MeshRenderer*, 4> AddBorder(GameObject& root, float width, float height) {
    std::array<MeshRenderer*, 4> bars{};
    for (int i = 0; i < 4; ++i) {
        // One edge mesh turned by 0, 90, 180 and 270 degrees about y makes the four sides. The
        // index must keep matching AutoTilingUtils::NeighbourValues, because
        // EffectAreaTileView::SetTile reads both arrays with the same i.
        bars[static_cast<std::size_t>(i)] = &AddPiece(root, "Edge", BoardMeshes::CellEdge(width), Vec3(0.0f, height, 0.0f),
                                                      Quaternion::Euler(0.0f, 90.0f * static_cast<float>(i), 0.0f));
    }
    return bars;
}

}  // namespace

BoardHintTemplates::BoardHintTemplates(const FiguresConfig& figures)
    : _effectAreaTile("EffectAreaTile",
                      [](GameObject& root) {
                          auto& tile = root.AddComponent<EffectAreaTileView>();
                          tile._fill = &AddPiece(root, "Fill", BoardMeshes::CellTile(0.02f), Vec3());
                          tile._fill->SetColor(EffectAreaTileView::FillColor);
                          tile._edges = AddBorder(root, 0.08f, 0.02f);
                          for (auto* edge : tile._edges) edge->SetColor(EffectAreaTileView::EdgeColor);
                      }),
      _resourceHint("ResourceHint",
                    [](GameObject& root) {
                        auto& rect = root.AddComponent<RectTransform>();
                        rect.SetSizeDelta(Vec2(ResourceHintSize, ResourceHintSize));
                        auto& image = root.AddComponent<Image>();
                        image.SetRaycastTarget(false);
                        root.AddComponent<PoolableImage>()._image = Ref<Image>(&image);
                    }),
      _availableCell("AvailableCell", [](GameObject& root) {
          root.AddComponent<BuildingAvailableCellHighlight>()._lineBorder = AddBorder(root, 0.1f, 0.0f);
      }) {
    _previews.emplace(FigureType::None, PreviewOf(FigureType::None, {Vec3()}));
    // A repeated type replaces the earlier preview, so the last entry wins, and a None entry in
    // the config would replace the single cell above. Map nodes do not move, so pointers taken to
    // these prefabs survive later insertions.
    for (const auto& data : figures.Figures) _previews.insert_or_assign(data.FigureType, PreviewOf(data.FigureType, data.Prefab.Blocks));
}

}  // namespace landrix
