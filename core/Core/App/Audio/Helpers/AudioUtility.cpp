/*
 * Mutes audio for as long as at least one handle is held. The count and the saved states are
 * shared by the whole program: the first handle saves and mutes, the last one restores, and those
 * between only change the count. With music Enabled and sounds Muted, two holders leave
 * TemporaryMuted and Muted until both let go.
 */
#include "core/Core/App/Audio/Helpers/AudioUtility.h"

#include <memory>
#include <stdexcept>

namespace landrix {

namespace {

// The states remembered by the first holder, written back by the last.
class DisposableAudio {
public:
    explicit DisposableAudio(IAudioStatesProfile& profile)
        : _profile(profile),
          _currentMusicState(profile.MusicState().Value()),
          _currentSoundsState(profile.SoundsState().Value()) {
        if (_currentMusicState == AudioState::Enabled) profile.MusicState().SetValue(AudioState::TemporaryMuted);
        if (_currentSoundsState == AudioState::Enabled) profile.SoundsState().SetValue(AudioState::TemporaryMuted);
    }
    void Restore() {
        _profile.MusicState().SetValue(_currentMusicState);
        _profile.SoundsState().SetValue(_currentSoundsState);
    }

private:
    // Kept by reference, so the profile must outlive the last handle.
    IAudioStatesProfile& _profile;
    AudioState _currentMusicState;
    AudioState _currentSoundsState;
};

std::unique_ptr<DisposableAudio> s_current;
int s_counter = 0;

}  // namespace

Subscription AudioUtility::DisableAudio(IAudioStatesProfile* profile) {
    if (!profile) throw std::invalid_argument("Can't find current common profile");
    if (s_counter == 0) s_current = std::make_unique<DisposableAudio>(*profile);
    ++s_counter;
    return Subscription([] {
        if (s_counter <= 0) return;
        if (--s_counter > 0) return;
        // Taken out first, so a subscriber that mutes again during the restore cannot destroy the
        // record in use.
        auto last = std::move(s_current);
        last->Restore();
    });
}

int AudioUtility::Holders() {
    return s_counter;
}

}  // namespace landrix
