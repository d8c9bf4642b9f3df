#pragma once

// AudioService: the one entry through which the game plays, pauses, resumes, stops and re-levels
// sounds, addressed by sound key ("Category.Sound") or by an enumeration member (SoundKey).
// Index: typed forms; one sound; categories; internals (claims and registrations).
//
// Every operation on one key runs alone. An operation first claims the key: a newer claim cancels
// the older one, and the claimer waits for the operation running on the key (after cancelling it)
// to end; a superseded claimer does nothing (its play answers null). An operation that goes on
// registers itself until it ends; its registration is released on every way out.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Core/App/Audio/AudioServiceSourcesController.h"
#include "core/Core/App/Audio/Config/AudioConfig.h"
#include "core/Core/App/Audio/Config/AudioConfigsCache.h"
#include "core/Core/App/Audio/Descriptor/ISoundDescriptor.h"
#include "core/Core/App/Audio/Helpers/SoundKey.h"
#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Audio/Settings/IAudioStatesProfile.h"
#include "core/Core/App/Services/Service.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Ref.h"

namespace landrix {

class AudioService : public Service, public ICommonSoundPlayer {
public:
    LANDRIX_BASE(Service, ICommonSoundPlayer);

    using Descriptor = std::shared_ptr<ISoundDescriptor>;
    using Cancellation = std::shared_ptr<CancellationTokenSource>;

    // Without a configuration (no settings installer) nothing plays; without a profile nothing is
    // muted by the player's switches.
    void Construct(AudioConfig* audioConfig, IAudioStatesProfile* commonProfile);

    std::string LogTag() const override { return "Audio"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // --- Typed forms: the key is the enumeration's name, a dot and the member's.
    template <class T>
        requires std::is_enum_v<T>
    Task<Descriptor> PlaySound(T key, bool fromBeginning) {
        return PlaySound(SoundKey::Of(key), std::make_shared<CancellationTokenSource>(), fromBeginning);
    }
    template <class T>
        requires std::is_enum_v<T>
    Task<> PlayAndWaitTillPlayed(T key, bool fromBeginning) {
        return PlayAndWaitTillPlayed(SoundKey::Of(key), fromBeginning);
    }
    template <class T>
        requires std::is_enum_v<T>
    Task<> SetSoundVolume(T key, float volume, float duration) {
        return SetSoundVolume(SoundKey::Of(key), volume, duration);
    }
    template <class T>
        requires std::is_enum_v<T>
    Task<> StopSound(T key, float duration) {
        return StopSound(SoundKey::Of(key), duration);
    }
    template <class T>
        requires std::is_enum_v<T>
    Task<> PauseSound(T key, float duration) {
        return PauseSound(SoundKey::Of(key), duration);
    }
    template <class TCategory>
    Task<> StopAllSoundInCategory(float duration, std::optional<std::vector<std::string>> except = std::nullopt) {
        return StopAllSoundInCategory(SoundKey::CategoryOf<TCategory>(), duration, std::move(except));
    }
    template <class TCategory>
    Task<> PauseAllSoundsInCategory(float duration) {
        return PauseAllSoundsInCategory(SoundKey::CategoryOf<TCategory>(), duration);
    }
    template <class TCategory>
    Task<> ResumeAllSoundsInCategory(float duration) {
        return ResumeAllSoundsInCategory(SoundKey::CategoryOf<TCategory>(), duration);
    }
    template <class TCategory>
    void SetCategoryMuted(bool isMuted) {
        SetCategoryMuted(SoundKey::CategoryOf<TCategory>(), isMuted);
    }

    // For screens: a framework sound, not waited for.
    void PlayCommonSound(CommonSounds sound, bool fromBeginning) override { PlaySound(sound, fromBeginning).Forget(); }

    // --- One sound. Durations are seconds; a negative one means the configured fade.
    // Plays, restarts (fromBeginning), replays a one-shot over itself, or resumes the key's sound;
    // null when nothing plays (unknown key, no clip, superseded or cancelled).
    Task<Descriptor> PlaySound(std::string key, Cancellation cts, bool fromBeginning);
    Task<> PlayAndWaitTillPlayed(std::string key, bool fromBeginning);
    // Completes when the sound has ended or been stopped; cancelling cts stops it with its fade-out.
    Task<> PlayAndWaitTillPlayed(std::string key, Cancellation cts, bool fromBeginning);
    // `volume` is a factor (0..1) of the sound's configured volume.
    Task<> SetSoundVolume(std::string key, float volume, float duration);
    Task<> StopSound(std::string key, float duration);
    Task<> PauseSound(std::string key, float duration);

    // --- Categories. An unknown category fails the task and touches nothing.
    // Stops the category's live sounds not in `except`, all at once.
    Task<> StopAllSoundInCategory(std::string category, float duration,
                                  std::optional<std::vector<std::string>> except = std::nullopt);
    Task<> StopAllSoundsInCategories(std::vector<std::string> categories, float duration,
                                     std::optional<std::vector<std::string>> except = std::nullopt);
    // One sound after another; a key claimed meanwhile by a newer request ends the whole pass.
    Task<> PauseAllSoundsInCategory(std::string category, float duration);
    Task<> PauseAllSoundsInCategories(std::vector<std::string> categories, float duration);
    Task<> ResumeAllSoundsInCategory(std::string category, float duration);
    Task<> ResumeAllSoundsInCategories(std::vector<std::string> categories, float duration);
    void SetCategoryMuted(const std::string& soundCategory, bool isMuted);

    // Hands the engine audio configuration captured at initialization back to the engine.
    void ResetAudioSettings();

    // The live descriptor of a key; null when none.
    Descriptor LiveDescriptor(const std::string& key) const;
    // The controller of a category; null before initialization or for an unknown name.
    AudioServiceSourcesController* Controller(const std::string& category) const;

protected:
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    struct Operation {
        CancellationTokenSource Source;
        CompletionSource<> Done;
    };
    class Registration;
    struct LiveSound {
        Descriptor Sound;
        Subscription OnDestroy;
    };
    enum class CategoryPass { Pause, Resume };

    Task<> PrepareManager();
    Task<Descriptor> PlaySound(const std::string& controllerKey, const AudioPropertyContainer& propertiesContainer,
                               const CategoryPropertyProvider& properties, CancellationToken token);
    Task<bool> TryResumeByDescription(Descriptor descriptor, float duration, CancellationToken token);
    Task<bool> TryOneShotByDescription(Descriptor descriptor, float duration, CancellationToken token);
    Task<bool> TryPauseByDescription(Descriptor descriptor, float duration, CancellationToken token);
    Task<> TryStopByDescription(Descriptor descriptor, float duration, CancellationToken token);
    void OnApplicationFocus(bool isFocus);
    void SubscribeToCommonProfile();
    void ApplyMute(AudioType type, AudioState state);
    Task<> CancelBySound(std::string soundName, Cancellation waitCts);
    void RemoveTokenByKey(const std::string& key);
    // Claims the key and acts on it while registered; false when superseded, before or while acting.
    Task<bool> RunClaimed(std::string key, std::function<Task<>(CancellationToken)> act);
    Task<> StopCategoryKey(std::string key, float duration);
    Task<> RunCategoryPass(std::string category, float duration, CategoryPass pass);
    void Track(const std::string& key, const Descriptor& descriptor);

    std::map<std::string, LiveSound> _descriptors;
    std::vector<std::pair<std::string, std::unique_ptr<AudioServiceSourcesController>>> _soundClipsControllers;
    std::map<std::string, Cancellation> _waitList;
    std::map<std::string, std::shared_ptr<Operation>> _cancellationTokenSources;
    AudioConfig* _audioConfig = nullptr;
    IAudioStatesProfile* _commonProfile = nullptr;
    CompositeDisposable _commonProfileListeners;
    std::optional<AudioConfigsCache> _configCache;
    Ref<Transform> _rootObject;
    AudioConfiguration _audioConfiguration;
    // Cancelled when the service terminates, so no operation outlives it.
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
