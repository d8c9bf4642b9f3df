/*
 * Starts the effect on each spawn and turns its stop signal into a return to the pool.
 */
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"

#include "engine/scene/GameObject.h"

namespace landrix {

void PoolableParticleVfx::OnCreatedInternal() {
    if (!_particleSystem) _particleSystem = GetComponent<ParticleSystem>();
    // Subscribed once, at creation, so reuse adds no further handlers.
    if (_particleSystem) _stopped = _particleSystem->Stopped().Subscribe([this] { DeSpawn(); });
}

void PoolableParticleVfx::OnSpawnedInternal() {
    if (_particleSystem) _particleSystem->Play(true);
}

}  // namespace landrix
