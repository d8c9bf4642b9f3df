#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BoxCollider;
class Collider;
class Figure;
class GameObject;
class MeshRenderer;
class Transform;

// The scene object of a figure: the pick-up box at the figure's placement, and one drawn object per
// block at the block's placement, both following the model every frame (each tween animates the
// model, never the view). A hit on the box maps back to the figure. A destroyed block is hidden;
// the view goes when its figure does.
class FigureView final : public Component {
public:
    // The object "Figure" under the parent, on the given layer, showing the figure.
    static FigureView& Create(Figure& figure, Transform* parent, int layer);
    // The figure whose pick-up box the collider is; null for any other collider or a gone figure.
    static Figure* FigureOf(const Collider& collider);

    // Null once the figure is gone.
    Figure* GetFigure() const { return _figure; }
    // Copies the model's placement, looks and meshes onto the scene objects.
    void Sync();

protected:
    void LateUpdate() override { Sync(); }
    void OnDestroy() override;

private:
    struct BlockObject {
        Ref<GameObject> Object;
        MeshRenderer* Renderer = nullptr;
        std::string Mesh;
        bool Building = false;
    };

    void Attach(Figure& figure, int layer);

    Figure* _figure = nullptr;
    BoxCollider* _collider = nullptr;
    std::vector<BlockObject> _blocks;
    Subscription _figureGone;
};

}  // namespace landrix
