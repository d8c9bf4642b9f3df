/*
 * Times an effect in two phases: _time counts up while emitting, then _particlesLeft counts down.
 * Play starts the first, Stop or the end of the duration moves on to the second, and Die closes it
 * by raising the event.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/async/Time.h"
#include "engine/scene/GameObject.h"

namespace landrix {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (auto* system : GetComponentsInChildren<ParticleSystem>(true)) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (!withChildren) {
        StopSelf(clear);
        return;
    }
    for (auto* system : GetComponentsInChildren<ParticleSystem>(true)) system->StopSelf(clear);
}

void ParticleSystem::PlaySelf() {
    _emitting = true;
    _alive = true;
    _time = 0.0f;
    _particlesLeft = 0.0f;
    // Update skips this frame, so the time step that was running when Play was called is not
    // counted.
    _playFrame = ::landrix::Time::FrameCount();
}

void ParticleSystem::StopSelf(bool clear) {
    if (!_alive) return;
    // A second Stop leaves a running countdown as it is, unless clear is set.
    if (_emitting) {
        _emitting = false;
        _particlesLeft = _startLifetime;
    }
    if (clear || _particlesLeft <= 0.0f) Die();
}

void ParticleSystem::Die() {
    _emitting = false;
    _particlesLeft = 0.0f;
    if (!_alive) return;
    // Cleared before the event is raised, so a handler can call Play and keep its new state.
    _alive = false;
    _stopped.Invoke();
}

void ParticleSystem::Update() {
    if (!_alive || _playFrame == ::landrix::Time::FrameCount()) return;
    float dt = ::landrix::Time::DeltaTime();
    if (_emitting) {
        _time += dt;
        if (_loop || _time < _duration) return;
        // Emission ended within this frame; the rest of the frame counts against the lifetime.
        dt = _time - _duration;
        // Stepping from 4.9 to 5.2 with a duration of 5 leaves dt at 0.2.
        _time = _duration;
        _emitting = false;
        _particlesLeft = _startLifetime;
    }
    _particlesLeft -= dt;
    if (_particlesLeft <= 0.0f) Die();
}

// Ends the effect without raising the event.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particlesLeft = 0.0f;
    _alive = false;
}

}  // namespace landrix
