/*
 * Drives one engine audio source and reports how playback stands through an observable clip state.
 * Starting, pausing and stopping all fade through ApplyAbsoluteVolume, where a newer volume change
 * replaces the fade before it. A per-frame check moves the state to Stop when a clip runs out by
 * itself, unless the source is marked as reset. Initialize has to come first, since it adds the
 * engine source that playback works on.
 */
#include "core/Core/App/Audio/AudioServiceSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Observables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace landrix {

namespace {
bool IsZeroDuration(float duration) {
    // The relative term is a millionth of the value, so only zero and the few smallest denormals
    // pass: 0.001 gives a tolerance of 1e-9 and still counts as a real fade.
    const float tolerance = std::max({0.000001f * std::fabs(duration), 8.0f * std::numeric_limits<float>::denorm_min(),
                                      std::numeric_limits<float>::denorm_min()});
    return std::fabs(duration) < tolerance;
}
}  // namespace

void AudioServiceSource::Initialize() {
    _audioSource = &GetGameObject().AddComponent<AudioSource>();
    _updateDisposable = Observables::EveryUpdate().Subscribe([this](int) { CheckClipEnd(); });
}

void AudioServiceSource::SetState(ClipStateKeys state) {
    // Held here: a subscriber may replace the state (Reset) while it is being told.
    auto current = _clipState;
    current->SetValue(state);
}

void AudioServiceSource::CheckClipEnd() {
    if (_isReset) return;
    const auto state = _clipState->Value();
    // A paused source isn't playing yet hasn't ended. Pausing and Stopping do go on to the check
    // below, so a clip that runs out during its fade-out ends in Stop.
    if (state == ClipStateKeys::Stop || state == ClipStateKeys::Paused) return;
    if (_audioSource->Loop() || _audioSource->IsPlaying()) return;
    _audioSource->Stop();
    _clip = nullptr;
    SetState(ClipStateKeys::Stop);
}

Task<> AudioServiceSource::Play(float inDuration, CancellationToken token) {
    _audioSource->Play();
    SetState(ClipStateKeys::Playing);
    return ApplyVolume(1.0f, inDuration, token);
}

Task<> AudioServiceSource::PlayOneShot(float inDuration, CancellationToken token) {
    if (!_clip) Log::Error("Clip is null");
    _isReset = false;
    _audioSource->PlayOneShot(_clip);
    SetState(ClipStateKeys::Playing);
    return ApplyVolume(1.0f, inDuration, token);
}

Task<> AudioServiceSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float inDuration, CancellationToken token) {
    _clip = std::move(clip);
    return PlayOneShot(inDuration, token);
}

Task<> AudioServiceSource::Pause(float outDuration, CancellationToken token) {
    Ref<AudioServiceSource> self(this);
    SetState(ClipStateKeys::Pausing);
    co_await ApplyAbsoluteVolume(0.0f, outDuration, token);
    // Cancelling leaves the state at Pausing and the engine source unpaused. The component may
    // have been destroyed during the fade, so self is tested before members are used.
    if (!self || token.IsCancellationRequested()) co_return;
    SetState(ClipStateKeys::Paused);
    _audioSource->Pause();
}

Task<> AudioServiceSource::UnPause(float inDuration, CancellationToken token) {
    _audioSource->UnPause();
    SetState(ClipStateKeys::Playing);
    return ApplyVolume(1.0f, inDuration, token);
}

Task<> AudioServiceSource::Stop(float outDuration, CancellationToken token) {
    Ref<AudioServiceSource> self(this);
    _isReset = false;
    SetState(ClipStateKeys::Stopping);
    co_await ApplyAbsoluteVolume(0.0f, outDuration, token);
    if (!self || token.IsCancellationRequested()) co_return;
    // Subscribers run inside this call: the controller may already have pooled the source or
    // marked it for destruction, which waits for the end of the frame, so the lines below still
    // have a live object.
    SetState(ClipStateKeys::Stop);
    _audioSource->Stop();
    _clip = nullptr;
}

Task<> AudioServiceSource::ApplyVolume(float factor, float duration, CancellationToken token) {
    // With a configured volume of 0.8, a factor of 0.5 gives 0.4, and a factor of 3 is cut to 1
    // and gives 0.8.
    return ApplyAbsoluteVolume(_properties.Volume() * std::clamp(factor, 0.0f, 1.0f), duration, token);
}

Task<> AudioServiceSource::ApplyAbsoluteVolume(float value, float duration, CancellationToken token) {
    if (_tweenTokenSource) _tweenTokenSource->Cancel();
    _tweenTokenSource = std::make_unique<CancellationTokenSource>();
    // Comes before the token test, so an instant change takes effect even under a cancelled token.
    if (duration < 0.0f || IsZeroDuration(duration)) {
        _audioSource->SetVolume(value);
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // The fade ends where it stands when a later change, the caller or this object's end stops it.
    auto stop = CancellationTokenSource::CreateLinkedTokenSource(
        {_tweenTokenSource->Token(), token, GetCancellationTokenOnDestroy()});
    Ref<AudioSource> engine(_audioSource);
    CompletionSource<> ended;
    Tweens::To<float>([engine] { return engine ? engine->Volume() : 0.0f; },
                      [engine](float volume) {
                          if (engine) engine->SetVolume(volume);
                      },
                      value, duration)
        .SetTarget(_audioSource)
        .SetId(VolumeTarget)
        .SetLink(stop.Token())
        .OnKill([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
}

Task<> AudioServiceSource::ApplyParams(const CategoryPropertyProvider& categoryProperties, CancellationToken token) {
    _properties = categoryProperties;
    _audioSource->SetLoop(_properties.Loop());
    _audioSource->SetVolume(_properties.Volume());
    _audioSource->SetOutputAudioMixerGroup(_properties.ResolveMixerGroup());
    // Brings the volume just set back to 0, so that the Play or PlayOneShot that follows fades in
    // from silence.
    return Pause(0.0f, token);
}

Task<> AudioServiceSource::ApplyClip(std::shared_ptr<AudioClip> clip, CancellationToken token) {
    Ref<AudioServiceSource> self(this);
    _isReset = false;
    // Without the pause, the end check could take a source that has lost its reset mark but isn't
    // playing yet for a finished one.
    co_await Pause(0.0f, token);
    if (!self) co_return;
    _audioSource->SetClip(std::move(clip));
}

void AudioServiceSource::ResetClip() {
    _audioSource->SetClip(nullptr);
    _isReset = true;
}

void AudioServiceSource::Reset() {
    _tweenTokenSource.reset();
    auto old = _clipState;
    // Put in place before the old state ends, so code told of that end already finds the new one.
    _clipState = std::make_shared<ReactiveProperty<ClipStateKeys>>(ClipStateKeys::Playing);
    old->Dispose();
}

void AudioServiceSource::Dispose() {
    _tweenTokenSource.reset();
    _clipState->Dispose();
    _updateDisposable.Dispose();
}

}  // namespace landrix
