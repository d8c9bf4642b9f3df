#pragma once

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// A pooled particle effect: plays (with its children) when spawned and returns itself to its pool
// when the effect has stopped. It uses the particle system on its own object unless given another.
class PoolableParticleVfx : public BaseMonoPoolable {
public:
    void SetParticleSystem(ParticleSystem* particleSystem) { _particleSystem = particleSystem; }

protected:
    void OnCreatedInternal() override;
    void OnSpawnedInternal() override;

private:
    ParticleSystem* _particleSystem = nullptr;
    Subscription _stopped;
};

}  // namespace landrix
