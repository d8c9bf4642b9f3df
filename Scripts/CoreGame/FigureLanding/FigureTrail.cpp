/*
 * Draws a flat ribbon behind a moving figure by keeping a short list of its timed positions and
 * building a new mesh from them at each sample. Follow starts or ends a run, and LateUpdate
 * samples it while the object is active. Points stay ordered from oldest to newest, which is what
 * makes the ribbon narrow backwards.
 */
#include "Scripts/CoreGame/FigureLanding/FigureTrail.h"

#include <memory>

#include "Scripts/CoreGame/Figures/Figure.h"
#include "engine/async/Time.h"
#include "engine/math/Color32.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

FigureTrail& FigureTrail::Create(Transform* parent) {
    GameObject& object = GameObject::Create("FigureTrail", parent);
    auto& trail = object.AddComponent<FigureTrail>();
    trail._renderer = &object.AddComponent<MeshRenderer>();
    return trail;
}

void FigureTrail::Follow(const Figure* figure) {
    _figure = figure;
    // Old points must go, or the ribbon would stretch from the last figure's path to this one.
    _points.clear();
    if (figure) _points.push_back({figure->Position(), 0.0f});
}

void FigureTrail::Sample() {
    if (!_figure || !_renderer) return;
    const float delta = Time::DeltaTime();
    for (auto& point : _points) point.Age += delta;
    // Ageing and dropping come before the new point is added, so the head has age 0 and full
    // width.
    std::erase_if(_points, [](const Point& point) { return point.Age > Seconds; });
    _points.push_back({_figure->Position(), 0.0f});
    // Points are world positions; the trail's object stays at the origin of its parent.
    const Transform& transform = GetTransform();
    auto mesh = std::make_shared<Mesh>();
    const Color32 color(255, 250, 230, 200);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vec3 a = transform.InverseTransformPoint(_points[i - 1].Position);
        const Vec3 b = transform.InverseTransformPoint(_points[i].Position);
        Vec3 along = b - a;
        along.y = 0.0f;
        // A step with almost no horizontal length has no usable direction for the sides, so it
        // adds no face.
        if (along.sqrMagnitude() < 1e-8f) continue;
        const Vec3 side = Vec3::Cross(Vec3::up, along.normalized());
        // Width fades linearly with age: with multiplier 2, a point aged 0.125 s of 0.25 s gets
        // 0.35 * 2 * 0.5 * 0.5 = 0.175 to each side.
        const float wa = Width * _widthMultiplier * 0.5f * (1.0f - _points[i - 1].Age / Seconds);
        const float wb = Width * _widthMultiplier * 0.5f * (1.0f - _points[i].Age / Seconds);
        const Vec3 lift(0.0f, -0.16f, 0.0f);
        mesh->AddFace({a - side * wa + lift, a + side * wa + lift, b + side * wb + lift, b - side * wb + lift}, {},
                      color, a + lift - Vec3::up);
    }
    _renderer->SetMesh(std::move(mesh));
}

}  // namespace landrix
