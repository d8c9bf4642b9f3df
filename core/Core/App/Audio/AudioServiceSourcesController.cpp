/*
 * Lends out the audio sources of one category and takes them back when their sound ends. Playing
 * pops a source from the pool, gives it the merged settings, starts the clip and wraps the source
 * in a descriptor. A subscription to the source's clip state waits for Stop, then drops itself and
 * pushes the source back, so stopping a source is what returns it. The category's mute flag is
 * kept here and handed to configured sounds as they start.
 */
#include "core/Core/App/Audio/AudioServiceSourcesController.h"

#include <algorithm>

#include "core/Core/App/Audio/Descriptor/SoundDescriptor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

AudioServiceSourcesController::AudioServiceSourcesController(Transform& rootTransform) : _rootTransform(&rootTransform) {}

AudioServiceSourcesController::~AudioServiceSourcesController() {
    Dispose();
}

Task<> AudioServiceSourcesController::PreparePool(int elementsCount, int maxElementsCount) {
    _maxElementsCount = maxElementsCount;
    const int missing = elementsCount - PooledCount() - PlayingCount();
    // Wanting 5 with 2 pooled and 1 playing adds 2; wanting 3 with 3 already there still adds 1.
    AddElementsToPool(std::max(missing, 1));
    co_return;
}

void AudioServiceSourcesController::AddElementsToPool(int count) {
    for (int i = 0; i < count; ++i) AddItemToPool();
}

void AudioServiceSourcesController::AddItemToPool() {
    auto& object = GameObject::Create("AudioServiceSource", _rootTransform.Get());
    auto& source = object.AddComponent<AudioServiceSource>();
    source.Initialize();
    object.SetActive(false);
    _pool.emplace_back(&source);
}

AudioServiceSource& AudioServiceSourcesController::Pop() {
    // Sources destroyed with their scene are forgotten.
    std::erase_if(_pool, [](const Ref<AudioServiceSource>& source) { return !source; });
    // The maximum isn't looked at here: a burst of sounds may exceed it, and Push shrinks the
    // number again.
    if (_pool.empty()) AddItemToPool();
    auto source = _pool.front();
    _pool.pop_front();
    _playingSounds.push_back(source);
    source->GetGameObject().SetActive(true);
    return *source;
}

void AudioServiceSourcesController::Push(AudioServiceSource& source) {
    // Counted before the source leaves the playing list, so it includes itself. With a maximum of
    // 4, 3 playing and 2 pooled make 5 and this one is destroyed; at 4 in total it is pooled.
    const int count = PlayingCount() + PooledCount();
    std::erase_if(_playingSounds, [&source](const Ref<AudioServiceSource>& s) { return s.Get() == &source; });
    source.ResetClip();
    if (_maxElementsCount > 0 && count > _maxElementsCount) {
        // Destroyed at the end of the frame: the descriptor still resets it before then.
        Object::Destroy(&source.GetGameObject());
        return;
    }
    _pool.emplace_front(&source);
    source.GetGameObject().SetActive(false);
}

void AudioServiceSourcesController::ClipStopped(AudioServiceSource& source) {
    _disposables.erase(&source);
    Push(source);
}

void AudioServiceSourcesController::WatchForStop(AudioServiceSource& source) {
    Ref<AudioServiceSource> watched(&source);
    // Bound to the state object the source has now. Reset replaces that object, so each use of a
    // source needs a new subscription, which takes the place of the old entry.
    _disposables[&source] = source.ClipState().Subscribe([this, watched, done = false](ClipStateKeys state) mutable {
        if (done || state != ClipStateKeys::Stop || !watched) return;
        done = true;
        // Erases the subscription this callback belongs to, so nothing captured may be used after
        // the call.
        ClipStopped(*watched);
    });
}

Task<std::shared_ptr<ISoundDescriptor>> AudioServiceSourcesController::PlaySound(
    const AudioPropertyContainer& propertiesContainer, const CategoryPropertyProvider& properties,
    CancellationToken token) {
    auto& source = Pop();
    Ref<AudioServiceSource> self(&source);
    WatchForStop(source);
    co_await source.ApplyParams(properties, token);
    if (!self) co_return nullptr;
    std::shared_ptr<ISoundDescriptor> descriptor = std::make_shared<SoundDescriptor>(source);
    const auto& own = *propertiesContainer.Provider();
    // A sound's own fade wins when it is above -1, and 0 counts as set: 0 starts at full
    // configured volume even if the category says 0.5, while -1 takes the 0.5.
    const float inDuration = own.FadeInTime() > -1.0f ? own.FadeInTime() : properties.FadeInTime();
    const float outDuration = own.FadeOutTime() > -1.0f ? own.FadeOutTime() : properties.FadeOutTime();
    co_await ApplySound(propertiesContainer.Sound(), source, descriptor, inDuration, outDuration,
                        propertiesContainer.PlayOneShot(), token);
    if (token.IsCancellationRequested()) {
        // Needs a token that is never cancelled: with the caller's, Stop would leave at Stopping,
        // and the watcher would not get the Stop that returns the source.
        if (self) self->Stop(0.0f, CancellationToken::None()).Forget();
        co_return nullptr;
    }
    co_return descriptor;
}

Task<> AudioServiceSourcesController::ApplySound(std::shared_ptr<AudioClip> audioClip,
                                                 AudioServiceSource& audioServiceSource,
                                                 std::shared_ptr<ISoundDescriptor> descriptor, float inDuration,
                                                 float outDuration, bool playOneShot, CancellationToken token) {
    if (descriptor->IsDisposed()) co_return;
    if (!audioClip) {
        // The watcher set up in PlaySound sees this Stop and takes the source back.
        co_await audioServiceSource.Stop(outDuration, token);
    } else if (playOneShot) {
        // SetMuted reaches only sources handed out at the time, so one coming from the pool may
        // carry an outdated flag.
        audioServiceSource.SetMute(_isMuted);
        co_await audioServiceSource.PlayOneShot(std::move(audioClip), inDuration, token);
    } else {
        Ref<AudioServiceSource> self(&audioServiceSource);
        co_await audioServiceSource.ApplyClip(std::move(audioClip), token);
        if (!self) co_return;
        self->SetMute(_isMuted);
        co_await self->Play(inDuration, token);
    }
}

Task<std::shared_ptr<ISoundDescriptor>> AudioServiceSourcesController::PlaySound(
    std::shared_ptr<AudioClip> clip, const CategoryPropertyProvider& properties, CancellationToken token) {
    auto& source = Pop();
    Ref<AudioServiceSource> self(&source);
    co_await source.ApplyParams(properties, token);
    if (!self) co_return nullptr;
    co_await source.ApplyClip(std::move(clip), token);
    if (!self) co_return nullptr;
    co_await source.Play(0.1f, token);
    if (!self) co_return nullptr;
    WatchForStop(*self);
    co_return std::make_shared<SoundDescriptor>(*self);
}

void AudioServiceSourcesController::SetMuted(bool isMuted) {
    for (const auto& source : _playingSounds)
        if (source) source->SetMute(isMuted);
    _isMuted = isMuted;
}

void AudioServiceSourcesController::Dispose() {
    // Subscriptions go first, so that ending the sources can't call back into ClipStopped and
    // change the lists while they are walked. The game objects themselves are not destroyed here.
    auto disposables = std::move(_disposables);
    _disposables.clear();
    disposables.clear();
    for (const auto& source : _playingSounds)
        if (source) source->Dispose();
    for (const auto& source : _pool)
        if (source) source->Dispose();
}

}  // namespace landrix
