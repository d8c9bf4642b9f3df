#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace landrix {

// A stand-in for a particle effect, with nothing drawn: it emits for `Duration` seconds (or until
// stopped, when it loops), and its particles stay alive `StartLifetime` seconds after emission
// ends. It runs on scaled frame time while its object is active, from the frame after Play.
// `Stopped` is raised once each time a played effect has no particles left.
class ParticleSystem final : public Component {
public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // From the start; with children, every particle system below it too.
    void Play(bool withChildren = true);
    // Ends emission; the particles live out their lifetime unless cleared at once.
    void Stop(bool withChildren = true, bool clear = false);

    // Emitting.
    bool IsPlaying() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || _particlesLeft > 0.0f; }
    // Seconds into the current emission.
    float Time() const { return _time; }

    const Event<>& Stopped() const { return _stopped; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void PlaySelf();
    void StopSelf(bool clear);
    void Die();

    float _duration = 5.0f;
    float _startLifetime = 5.0f;
    bool _loop = false;
    bool _emitting = false;
    bool _alive = false;  // played and not yet reported stopped
    float _time = 0.0f;
    float _particlesLeft = 0.0f;  // seconds the last particles still live once emission has ended
    int _playFrame = -1;
    Event<> _stopped;
};

}  // namespace landrix
