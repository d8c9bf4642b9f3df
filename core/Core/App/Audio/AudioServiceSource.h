#pragma once

// One pooled source of an audio category: an engine audio source on its own game object, its
// clip state, its volume fades, and the per-frame check that notices a clip has ended. Every
// operation returns when its fade has ended (a cancelled fade ends where it stands).

#include <memory>

#include "core/Core/App/Audio/Config/CategoryPropertyProvider.h"
#include "core/Core/App/Audio/Descriptor/ClipStateKeys.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace landrix {

class AudioServiceSource final : public Component {
public:
    static constexpr const char* VolumeTarget = "volumeTarget";

    // Adds the engine source to this object and starts the end-of-clip check.
    void Initialize();
    AudioSource& Engine() const { return *_audioSource; }
    bool Mute() const { return _audioSource->Mute(); }
    void SetMute(bool mute) { _audioSource->SetMute(mute); }

    const CategoryPropertyProvider& Properties() const { return _properties; }
    // The current state; Reset replaces it with a fresh one (Playing).
    ReactiveProperty<ClipStateKeys>& ClipState() const { return *_clipState; }

    Task<> Play(float inDuration, CancellationToken token);
    // Plays the clip last given to PlayOneShot once more (logs "Clip is null" without one).
    Task<> PlayOneShot(float inDuration, CancellationToken token);
    Task<> PlayOneShot(std::shared_ptr<AudioClip> clip, float inDuration, CancellationToken token);
    Task<> Pause(float outDuration, CancellationToken token);
    Task<> UnPause(float inDuration, CancellationToken token);
    // Without a token (or with one never cancelled) the source ends in Stop.
    Task<> Stop(float outDuration, CancellationToken token);

    // To the configured volume times factor (clamped to 0..1).
    Task<> ApplyVolume(float factor, float duration, CancellationToken token);
    // A negative or zero duration sets the volume at once; a later change cancels the fade.
    Task<> ApplyAbsoluteVolume(float value, float duration, CancellationToken token);
    // Takes a copy of the settings, then pauses at volume 0.
    Task<> ApplyParams(const CategoryPropertyProvider& categoryProperties, CancellationToken token);
    Task<> ApplyClip(std::shared_ptr<AudioClip> clip, CancellationToken token);

    void ResetClip();
    // A fresh clip state (the old one is ended) and no fade.
    void Reset();
    void Dispose();

private:
    void SetState(ClipStateKeys state);
    void CheckClipEnd();

    AudioSource* _audioSource = nullptr;
    bool _isReset = true;
    std::unique_ptr<CancellationTokenSource> _tweenTokenSource;
    Subscription _updateDisposable;
    std::shared_ptr<AudioClip> _clip;
    CategoryPropertyProvider _properties;
    std::shared_ptr<ReactiveProperty<ClipStateKeys>> _clipState =
        std::make_shared<ReactiveProperty<ClipStateKeys>>(ClipStateKeys::Playing);
};

}  // namespace landrix
