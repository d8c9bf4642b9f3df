/*
 * Each frame, turns the playing state of a particle effect into the ring's visibility, size and
 * rotation.
 */
#include "Scripts/MainMenu/Map/CompletionSparkles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

void CompletionSparkles::Update() {
    const ParticleSystem* effect = _effect.Get();
    const bool playing = effect && effect->IsPlaying();
    // Restarts the clock only on the change from stopped to playing.
    if (playing && !_shown) _elapsed = 0.0f;
    _shown = playing;
    // Hides the renderer, not the object, so updates go on and notice the next play.
    if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>()) renderer->SetEnabled(playing);
    if (!playing) return;
    _elapsed += Time::DeltaTime();
    // A zero duration goes straight to the end scale.
    const float progress = effect->Duration() > 0.0f ? Mathf::Clamp01(_elapsed / effect->Duration()) : 1.0f;
    const float scale = Mathf::Lerp(_startScale, _endScale, progress);
    GetTransform().SetLocalScale(Vec3(scale, scale, scale));
    GetTransform().SetLocalRotation(Quaternion::Euler(0, _spin * _elapsed, 0));
}

}  // namespace landrix
