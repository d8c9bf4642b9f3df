/*
 * Carries a released figure to its place on the board and settles it there, with sounds, a trail,
 * a mesh swap and particle effects. Initialize builds the one trail and the pools once; each
 * landing then borrows them. The landing is a coroutine with two waits, the flight and then one
 * sequence that holds the bounce and both timed effects. The figure is used by reference
 * throughout, so it must stay alive until the coroutine has ended.
 */
#include "Scripts/CoreGame/FigureLanding/FigureLandingVisualizer.h"

#include "Scripts/CoreGame/FigureControls/ITilesSoundPlayer.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingConfig.h"
#include "Scripts/CoreGame/FigureLanding/FigureTrail.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

void FigureLandingVisualizer::Initialize() {
    GameObject& root = GameObject::Create("TrailsRoot");
    _trailsRoot = Ref<GameObject>(&root);
    FigureTrail& trail = FigureTrail::Create(&root.GetTransform());
    // Kept inactive between landings; a landing switches it on for its flight.
    trail.GetGameObject().SetActive(false);
    _trailInstance = Ref<FigureTrail>(&trail);
    for (const auto& vfx : _config.LandingVfxs) {
        if (vfx.VFXPrefab) _poolsManager.TryPreparePoolForPrefab(*vfx.VFXPrefab);
    }
}

FigureTrail* FigureLandingVisualizer::Trail() const {
    return _trailInstance.Get();
}

void FigureLandingVisualizer::PlayMeshChangeEffect(Figure& figure) {
    // The emptiness test must come first, because front() needs a block. The first block's relief
    // speaks for the whole figure.
    if (figure.Blocks().empty() || IsBuilding(figure.Blocks().front()->ReliefType())) return;
    figure.SetBlocksMeshes(_reliefsConfig.GetReliefMeshes(figure.ReliefType()), _meshRandom);
}

void FigureLandingVisualizer::PlayLandedVfx(const Figure& figure) {
    const Prefab* effect = _config.TryGetLandingVfxPrefabByReliefType(figure.ReliefType());
    if (!effect) return;
    for (const auto* block : figure.Blocks()) {
        _poolsManager.Spawn<PoolableParticleVfx>(*effect, block->Position() + _config.LandingVfxOffset,
                                                 Quaternion::identity, nullptr);
    }
}

Task<bool> FigureLandingVisualizer::PlayFigureLandingAnimation(Figure& figure, Vec3 landPosition) {
    // With no trail to borrow the landing goes on without one, so a missing trail costs only the
    // streak.
    if (FigureTrail* trail = Trail()) {
        trail->Follow(&figure);
        // The multiplier scales the trail's base width: a figure 3 units wide gives 3 * 0.35 =
        // 1.05 units at the head of the ribbon.
        trail->SetWidthMultiplier(figure.GetTotalWidth());
        trail->GetGameObject().SetActive(true);
    }
    _sounds.Play(TilesSounds::DropStart);
    auto flight = AwaitQuietly(Tweens::To<Vec3>([&figure] { return figure.Position(); },
                                                [&figure](Vec3 position) { figure.SetPosition(position); }, landPosition,
                                                _config.Duration)
                                   .SetEase(_config.FlyEase),
                               _cancellationToken);
    co_await flight;
    // The wait gives no outcome here, so the token itself is asked. Leaving now keeps a cancelled
    // flight from playing the end sound or starting the bounce.
    if (_cancellationToken.IsCancellationRequested()) co_return true;
    // The one trail follows the latest landing; whichever flight ends first puts it away.
    if (FigureTrail* trail = Trail()) {
        trail->Follow(nullptr);
        trail->GetGameObject().SetActive(false);
    }
    _sounds.Play(TilesSounds::DropEnd);
    const auto& bounce = _config.LandingBounceAnimation;
    auto landing = Tweens::CreateSequence();
    landing.Append(Tweens::Punch<Vec3>([&figure] { return figure.LocalScale(); },
                                       [&figure](Vec3 scale) { figure.SetLocalScale(scale); }, bounce._scalePunch,
                                       bounce.Duration(), bounce._vibrato, bounce._elasticity));
    // The time is a fraction of the bounce: 0.3 of a 0.3 s bounce is 0.09 s, just ahead of the
    // landing effects at their default 0.1 s. Changing either setting can reverse that order.
    landing.InsertCallback(bounce.Duration() * _config.ChangeBoxMeshEffectNormalizedTime,
                           [this, &figure] { PlayMeshChangeEffect(figure); });
    landing.InsertCallback(_config.DelayToShowLandingVfx, [this, &figure] { PlayLandedVfx(figure); });
    auto settled = AwaitQuietly(landing, _cancellationToken);
    co_await settled;
    co_return _cancellationToken.IsCancellationRequested();
}

}  // namespace landrix
