/*
 * Mirrors a figure model into scene objects: one root with the pick-up collider and one child with
 * a renderer for each block. Attach builds the objects once, and Sync copies the model's state
 * onto them, never the other way. Either side may go first: the figure's destruction takes the
 * view with it, and the view's own destruction drops its registration with the figure.
 */
#include "Scripts/CoreGame/Figures/FigureView.h"

#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

FigureView& FigureView::Create(Figure& figure, Transform* parent, int layer) {
    GameObject& object = GameObject::Create("Figure", parent);
    object.SetLayer(layer);
    auto& view = object.AddComponent<FigureView>();
    view.Attach(figure, layer);
    return view;
}

Figure* FigureView::FigureOf(const Collider& collider) {
    const auto* view = collider.GetComponent<FigureView>();
    // The object may carry other colliders, so only the box this view added counts as a hit on the
    // figure.
    return view && view->_collider == &collider ? view->_figure : nullptr;
}

void FigureView::Attach(Figure& figure, int layer) {
    _figure = &figure;
    _collider = &GetGameObject().AddComponent<BoxCollider>();
    // Children are matched to blocks by index. That still holds when a figure swaps its blocks for
    // building blocks, as the swap keeps their number and order.
    for (std::size_t i = 0; i < figure.Blocks().size(); ++i) {
        GameObject& block = GameObject::Create("Block", &GetTransform());
        block.SetLayer(layer);
        _blocks.push_back({Ref<GameObject>(&block), &block.AddComponent<MeshRenderer>(), {}, false});
    }
    // The figure goes with its factory or the level; its view goes at once with it.
    _figureGone = figure.GetCancellationTokenOnDestroy().Register([this] {
        // Cleared before the destroy request, so a Sync that still reaches this view returns
        // without touching the dead figure.
        _figure = nullptr;
        Object::Destroy(&GetGameObject());
    });
    Sync();
}

void FigureView::OnDestroy() {
    // The registered callback holds this view, so it must be dropped before the view is gone.
    _figureGone.Dispose();
}

void FigureView::Sync() {
    if (!_figure) return;
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(_figure->Position(), _figure->Rotation());
    transform.SetLocalScale(_figure->LocalScale());
    _collider->SetSize(_figure->ColliderSize());
    const auto& blocks = _figure->Blocks();
    for (std::size_t i = 0; i < blocks.size() && i < _blocks.size(); ++i) {
        const Block& block = *blocks[i];
        BlockObject& drawn = _blocks[i];
        GameObject* object = drawn.Object.Get();
        if (!object) continue;
        // Active and destroyed being equal means the object is in the wrong state, so SetActive is
        // called only on a change.
        if (object->ActiveSelf() == block.IsDestroyed()) object->SetActive(!block.IsDestroyed());
        if (block.IsDestroyed()) continue;
        Transform& blockTransform = object->GetTransform();
        // The figure's own scale is the parent's; the block's world placement is the model's.
        blockTransform.SetLocalScale(block.LocalScale());
        blockTransform.SetPositionAndRotation(block.Position(), block.Rotation());
        const bool building = IsBuilding(block.ReliefType());
        // The mesh is looked up again only when the block's mesh key or its building state
        // changed, or when nothing has been set yet. The tint is outside this test and is copied
        // on each Sync.
        if (drawn.Mesh != block.Mesh() || drawn.Building != building || !drawn.Renderer->GetMesh()) {
            drawn.Mesh = block.Mesh();
            drawn.Building = building;
            drawn.Renderer->SetMesh(building ? BoardMeshes::Building(block.ReliefType())
                                             : BoardMeshes::ForKey(block.Mesh(), block.ReliefType()));
        }
        drawn.Renderer->SetColor(block.Tint());
    }
}

}  // namespace landrix
