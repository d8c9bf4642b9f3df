#pragma once

#include <memory>

#include "core/Core/App/Audio/Descriptor/ISoundDescriptor.h"
#include "core/Core/App/Audio/Descriptor/TargetListener.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"

namespace landrix {

// The sound on one pooled source, from its start until the source reports Stop. Ending resets
// the source (when it still exists) and notifies once. Owned by whoever holds it (the audio
// service keeps the live one of each key, and may drop it when notified); the source may die
// first. Made with std::make_shared.
class SoundDescriptor final : public ISoundDescriptor, public std::enable_shared_from_this<SoundDescriptor> {
public:
    explicit SoundDescriptor(AudioServiceSource& source);
    ~SoundDescriptor() override;

    bool IsDisposed() const override { return _disposed; }
    AudioServiceSource* Source() const override { return _audioServiceSource.Get(); }
    float TriggeredFadeOutDelay() const override { return _triggeredFadeOutDelay; }
    void SetTriggeredFadeOutDelay(float seconds) override { _triggeredFadeOutDelay = seconds; }
    Observable<Unit> ObserveDestroy() const override { return _destroyObservers.AsObservable(); }
    void SetTarget(Object& target) override { _targetListener.SetTarget(target); }
    void SetTarget(std::weak_ptr<const void> target) override { _targetListener.SetTarget(std::move(target)); }

    // Only the first call acts.
    void Dispose();
    void SoundClipStopped() { Dispose(); }

private:
    void OnTargetLost();

    TargetListener _targetListener;
    CompositeDisposable _disposable;
    Subject<Unit> _destroyObservers;
    bool _disposed = false;
    float _triggeredFadeOutDelay = 0.2f;
    Ref<AudioServiceSource> _audioServiceSource;
};

}  // namespace landrix
