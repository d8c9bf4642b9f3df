/*
 * Builds the board's effect prefabs from one shared recipe and animates them. Effect pairs a
 * particle system with an ExpandingRing of the same length and a poolable component, while the
 * public functions choose mesh, colour, time and growth. The ring's state is reset in OnEnable and
 * its base scale is read in the first Update, so one object can be reused at different sizes.
 */
#include "Scripts/CoreGame/Vfx/BoardEffectTemplates.h"

#include <algorithm>
#include <tuple>

#include "engine/math/Matrix4x4.h"

#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

void ExpandingRing::OnEnable() {
    // Undoes the widening left by the last use. A scale set before re-enabling would be
    // overwritten here, so a spawner must set it between enabling and the first Update.
    if (_baseScale) GetTransform().SetLocalScale(*_baseScale);
    _age = 0.0f;
    _baseScale.reset();
}

void ExpandingRing::Update() {
    if (!_baseScale) _baseScale = GetTransform().LocalScale();
    _age += Time::DeltaTime();
    // The floor of 0.01 keeps a zero duration from dividing by zero.
    const float t = std::clamp(_age / std::max(_seconds, 0.01f), 0.0f, 1.0f);
    const float scale = 1.0f + _growth * t;
    // Height grows twice as fast as width: with a growth of 1, the end is 2 times as wide and 3
    // times as high.
    GetTransform().SetLocalScale(Vec3::Scale(*_baseScale, Vec3(scale, 1.0f + 2.0f * _growth * t, scale)));
    // Full colour for the first half, then fading out.
    const float fade = std::clamp(2.0f * (1.0f - t), 0.0f, 1.0f);
    // The fade multiplies the colour's own alpha: 0.8 at t = 0.75 gives 0.4.
    if (_renderer) _renderer->SetColor(Color(_color.r, _color.g, _color.b, _color.a * fade));
}

namespace BoardEffectTemplates {
namespace {

Prefab Effect(std::string name, std::shared_ptr<const Mesh> mesh, Color color, float seconds, float growth) {
    return Prefab(std::move(name), [mesh, color, seconds, growth](GameObject& root) {
        auto& particles = root.AddComponent<ParticleSystem>();
        particles.SetDuration(0.05f);
        particles.SetStartLifetime(seconds);
        auto& ring = root.AddComponent<ExpandingRing>();
        ring._renderer = &root.AddComponent<MeshRenderer>();
        ring._renderer->SetMesh(mesh);
        ring._renderer->SetColor(color);
        ring._color = color;
        ring._seconds = seconds;
        ring._growth = growth;
        root.AddComponent<PoolableParticleVfx>().SetParticleSystem(&particles);
    });
}

}  // namespace

Prefab LandingDust(Color color) {
    return Effect("LandingDust", BoardMeshes::CellTile(0.3f), color, 0.4f, 1.0f);
}

Prefab LineHighlight() {
    return Effect("LineHighlight", BoardMeshes::CellTile(0.0f), Color(1.0f, 0.96f, 0.7f, 0.8f), 1.2f, 0.05f);
}

Prefab LineFire() {
    // Built on the first call and shared by every later prefab, hence const.
    static const auto flames = [] {
        Mesh mesh;
        const Color32 outer(255, 128, 32, 255);
        const Color32 inner(255, 220, 90, 255);
        for (const auto& [x, z, h] : {std::tuple{-0.2f, -0.15f, 0.5f}, {0.18f, 0.1f, 0.6f}, {0.0f, 0.2f, 0.4f}}) {
            mesh.Append(MeshPrimitives::Pyramid(Vec3(0.3f, h, 0.3f), outer), Matrix4x4::Translate(Vec3(x, h / 2.0f, z)));
            // The inner flame is 0.6 as high, so its half height is h * 0.3. For h = 0.5 the outer
            // is raised by 0.25 and the inner by 0.17.
            mesh.Append(MeshPrimitives::Pyramid(Vec3(0.14f, h * 0.6f, 0.14f), inner),
                        Matrix4x4::Translate(Vec3(x, h * 0.3f + 0.02f, z - 0.08f)));
        }
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return Effect("LineFire", flames, Color::white, 0.8f, 0.3f);
}

}  // namespace BoardEffectTemplates
}  // namespace landrix
