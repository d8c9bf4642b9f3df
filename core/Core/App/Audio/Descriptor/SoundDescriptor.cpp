#include "core/Core/App/Audio/Descriptor/SoundDescriptor.h"

#include "core/Core/App/Audio/AudioServiceSource.h"

namespace landrix {

SoundDescriptor::SoundDescriptor(AudioServiceSource& source) : _audioServiceSource(&source) {
    _disposable.Add(source.ClipState().Subscribe([this](ClipStateKeys state) {
        if (state == ClipStateKeys::Stop) Dispose();
    }));
    _disposable.Add(_targetListener.Triggered().Subscribe([this, first = true](const Unit&) mutable {
        if (!first) return;
        first = false;
        OnTargetLost();
    }));
}

SoundDescriptor::~SoundDescriptor() {
    _disposable.Dispose();
}

void SoundDescriptor::OnTargetLost() {
    auto* source = _audioServiceSource.Get();
    if (!source || source->ClipState().Value() == ClipStateKeys::Stop) return;
    // Straight to the source, past the service's per-key order.
    source->Stop(_triggeredFadeOutDelay, CancellationToken::None()).Forget();
}

void SoundDescriptor::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // A holder dropping this descriptor on the notification must not end it mid-call.
    auto keepAlive = weak_from_this().lock();
    if (auto* source = _audioServiceSource.Get()) source->Reset();
    _disposable.Dispose();
    _destroyObservers.OnNext(Unit{});
    _destroyObservers.OnCompleted();
}

}  // namespace landrix
