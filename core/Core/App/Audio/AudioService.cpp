/*
 * Plays, pauses, resumes and stops sounds by key, with one AudioServiceSourcesController per
 * category doing the playing. Operations on a key take turns: a request goes through
 * CancelBySound, which cancels the running operation and waits for its end, and then holds a
 * Registration while it works. A newer request overtakes one that is still waiting. _descriptors
 * maps a key to its live sound until that sound is destroyed. InitializeAsync must fill
 * _configCache first; without it the playing and stopping methods return without doing anything.
 */
#include "core/Core/App/Audio/AudioService.h"

#include <algorithm>
#include <stdexcept>

#include "core/Core/App/Audio/AudioServiceSource.h"
#include "core/Core/App/Audio/Helpers/AudioStateExtensions.h"
#include "core/Core/App/Config/ConfigService.h"
#include "engine/app/Application.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

// An operation acting on a key, from its registration to its end. Its signal completes on every
// way out, so no claimer waits for ever; its entry goes with it unless Keep() leaves it (a later
// claim then finds the signal completed and removes it without waiting).
class AudioService::Registration {
public:
    Registration(AudioService& service, std::string key)
        : _service(service), _key(std::move(key)), _operation(std::make_shared<Operation>()) {
        _service._cancellationTokenSources[_key] = _operation;
    }
    ~Registration() {
        // Completed before the entry is touched, so a claimer waiting in CancelBySound is released
        // on the early return as well.
        _operation->Done.TrySetResult();
        if (_keep) return;
        auto found = _service._cancellationTokenSources.find(_key);
        // The entry may already belong to a newer operation on the same key; only this operation's
        // own entry may be erased.
        if (found != _service._cancellationTokenSources.end() && found->second == _operation)
            _service._cancellationTokenSources.erase(found);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    CancellationToken Token() const { return _operation->Source.Token(); }
    void Keep() { _keep = true; }

private:
    AudioService& _service;
    std::string _key;
    std::shared_ptr<Operation> _operation;
    bool _keep = false;
};

void AudioService::Construct(AudioConfig* audioConfig, IAudioStatesProfile* commonProfile) {
    _audioConfig = audioConfig;
    _commonProfile = commonProfile;
}

void AudioService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

// --- Start and end

Task<> AudioService::InitializeAsync() {
    // Leaves _configCache empty, the state that the public operations test for before they act.
    if (!_audioConfig || _audioConfig->Categories().empty()) co_return;
    _audioConfig->EnsureClipsLoaded();
    auto& root = GameObject::Create("AudioService");
    _rootObject = &root.GetTransform();
    // Subscribed before the preparation below has finished, so OnApplicationFocus has to cope with
    // a missing _configCache.
    if (auto* application = Application::TryMain())
        AddDisposer(application->FocusChanged().Subscribe([this](bool isFocus) { OnApplicationFocus(isFocus); }));
    co_await PrepareManager();
    // Has to follow PrepareManager: ApplyMute uses _configCache unchecked and needs the
    // controllers to exist.
    SubscribeToCommonProfile();
    _audioConfiguration = AudioListener::Configuration();
}

// Creates a controller with its own scene object for each category, then builds the cache, then
// fills the pools one after another.
Task<> AudioService::PrepareManager() {
    for (const auto& category : _audioConfig->Categories()) {
        const auto& name = category.Category();
        // Controllers are found by name alone, so a second one of the same name could never be
        // reached.
        if (Controller(name)) throw std::invalid_argument("Two audio categories are named " + name);
        auto& object = GameObject::Create("AudioServiceSourcesController(" + name + ")", _rootObject.Get());
        _soundClipsControllers.emplace_back(name, std::make_unique<AudioServiceSourcesController>(object.GetTransform()));
    }
    _configCache.emplace(_audioConfig->Categories(), _audioConfig->DefaultProvider());
    for (const auto& [name, controller] : _soundClipsControllers) {
        const auto& settings = _configCache->CategorySettingsCache();
        auto found = settings.find(name);
        if (found == settings.end()) continue;
        const auto& category = *found->second;
        // A single-mode category is capped at one source, whatever maximum it is configured with.
        co_await controller->PreparePool(category.InitialPoolSize(), category.SingleMode() ? 1 : category.MaxPoolSize());
    }
}

// The profile listeners go first, so no mute change arrives during the shutdown. Running
// operations are linked to _lifetime, so they are cancelled before the controllers they play on
// are disposed.
void AudioService::Terminate() {
    Service::Terminate();
    _commonProfileListeners.Dispose();
    _lifetime.Cancel();
    for (auto& [name, controller] : _soundClipsControllers) controller->Dispose();
}

void AudioService::ResetAudioSettings() {
    // Applies the configuration remembered at the end of InitializeAsync.
    AudioListener::Reset(_audioConfiguration);
}

// --- Lookups

AudioService::Descriptor AudioService::LiveDescriptor(const std::string& key) const {
    auto found = _descriptors.find(key);
    return found == _descriptors.end() ? nullptr : found->second.Sound;
}

// Linear search by name; null for a category without a controller, which callers have to check.
AudioServiceSourcesController* AudioService::Controller(const std::string& category) const {
    for (const auto& [name, controller] : _soundClipsControllers)
        if (name == category) return controller.get();
    return nullptr;
}

void AudioService::Track(const std::string& key, const Descriptor& descriptor) {
    // The subscription is held by the sound it watches, so a strong pointer in the handler could
    // keep that sound alive for ever.
    std::weak_ptr<ISoundDescriptor> weak = descriptor;
    auto onDestroy = descriptor->ObserveDestroy().Subscribe([this, key, weak](const Unit&) {
        auto found = _descriptors.find(key);
        // If a newer sound has taken the key meanwhile, the end of the old one must not remove it.
        if (found != _descriptors.end() && found->second.Sound == weak.lock()) _descriptors.erase(found);
    });
    // Replaces an earlier entry for the key together with its subscription.
    _descriptors[key] = LiveSound{descriptor, std::move(onDestroy)};
}

// --- Claims

Task<> AudioService::CancelBySound(std::string soundName, Cancellation waitCts) {
    if (auto waiting = _waitList.find(soundName); waiting != _waitList.end()) {
        waiting->second->Cancel();
        _waitList.erase(waiting);
    }
    _waitList[soundName] = waitCts;
    if (auto running = _cancellationTokenSources.find(soundName); running != _cancellationTokenSources.end()) {
        // A copy of the shared pointer keeps the operation alive across the wait, even if its
        // entry is erased meanwhile.
        auto operation = running->second;
        operation->Source.Cancel();
        co_await operation->Done.GetTask();
        // The map can change during the wait, so the old iterator is not reused. An entry is still
        // there if the operation called Keep(), and a different operation under the key is left
        // alone.
        auto again = _cancellationTokenSources.find(soundName);
        if (again != _cancellationTokenSources.end() && again->second == operation) _cancellationTokenSources.erase(again);
    }
    // A later claim may have replaced this one in the list; its entry has to stay.
    auto mine = _waitList.find(soundName);
    if (mine != _waitList.end() && mine->second == waitCts) _waitList.erase(mine);
}

// Only forgets the entry: the operation is neither cancelled nor waited for, and its Registration
// copes with finding nothing to erase.
void AudioService::RemoveTokenByKey(const std::string& key) {
    _cancellationTokenSources.erase(key);
}

// --- One sound

Task<AudioService::Descriptor> AudioService::PlaySound(std::string key, Cancellation cts, bool fromBeginning) {
    if (!_configCache) co_return nullptr;
    auto claim = std::make_shared<CancellationTokenSource>();
    co_await CancelBySound(key, claim);
    if (claim->IsCancellationRequested()) co_return nullptr;

    Registration registration(*this, key);
    // Three things can stop the start: the caller's source, a newer claim on the key and the end
    // of the service.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(
        {cts->Token(), registration.Token(), _lifetime.Token()});
    const auto token = linked.Token();
    if (token.IsCancellationRequested()) {
        registration.Keep();
        co_return nullptr;
    }
    const auto properties = _configCache->PropertiesForSound(key);
    if (!properties.Entry || !properties.Entry->Sound() || !properties.Merged) {
        LogError("No link to a sound asset is set for the type " + key);
        co_return nullptr;
    }

    if (auto live = LiveDescriptor(key)) {
        if (fromBeginning) {
            // Stops the old sound without a fade and falls through to a fresh start below.
            co_await TryStopByDescription(live, 0.0f, token);
        } else if (properties.Entry->PlayOneShot()) {
            // False means that the live sound has no source or has stopped, so a new one is
            // started below.
            if (co_await TryOneShotByDescription(live, 0.0f, token)) co_return live;
        } else {
            // Also true for a sound that is already playing, so asking for it twice does not start
            // it twice.
            if (co_await TryResumeByDescription(live, 0.0f, token)) co_return live;
        }
    }

    const auto* category = _configCache->CategoryForSound(key);
    if (category && category->SingleMode()) {
        // The key itself has to be spared. Stopping it would claim the key this call holds and
        // wait for this call to end, while this call waits for the stop: neither would finish.
        std::vector<std::string> except(1, key);
        co_await StopAllSoundInCategory(category->Category(), -1.0f, std::move(except));
    }

    const std::string categoryName = category ? category->Category() : std::string();
    auto played = co_await PlaySound(categoryName, *properties.Entry, *properties.Merged, token);
    if (token.IsCancellationRequested()) {
        // The new sound is not tracked yet, so nothing else could find it to stop it. The stop
        // gets an empty token because this call's own is already cancelled.
        if (played) TryStopByDescription(played, 0.0f, CancellationToken::None()).Forget();
        registration.Keep();
        co_return nullptr;
    }
    if (!played) {
        LogError("Descriptor for " + key + " is null");
        registration.Keep();
        co_return nullptr;
    }
    Track(key, played);
    co_return played;
}

Task<AudioService::Descriptor> AudioService::PlaySound(const std::string& controllerKey,
                                                      const AudioPropertyContainer& propertiesContainer,
                                                      const CategoryPropertyProvider& properties,
                                                      CancellationToken token) {
    // A sound without a category, or with an unknown one, gives a null descriptor, which the
    // caller logs as an error.
    auto* controller = Controller(controllerKey);
    if (!controller) return Tasks::FromResult(Descriptor());
    return controller->PlaySound(propertiesContainer, properties, token);
}

Task<> AudioService::PlayAndWaitTillPlayed(std::string key, bool fromBeginning) {
    // Nobody else holds this new source, so the wait ends only with the sound or with the service.
    return PlayAndWaitTillPlayed(std::move(key), std::make_shared<CancellationTokenSource>(), fromBeginning);
}

Task<> AudioService::PlayAndWaitTillPlayed(std::string key, Cancellation cts, bool fromBeginning) {
    auto descriptor = co_await PlaySound(key, cts, fromBeginning);
    if (!descriptor || cts->IsCancellationRequested()) co_return;
    // Completed by whichever comes first: the sound's destruction, the caller's cancellation or
    // the end of the service. The later ones change nothing, as TrySetResult accepts repeated
    // calls.
    CompletionSource<> ended;
    auto onDestroy = descriptor->ObserveDestroy().Subscribe([ended](const Unit&) { ended.TrySetResult(); },
                                                          [ended] { ended.TrySetResult(); });
    auto onCancel = cts->Token().Register([ended] { ended.TrySetResult(); });
    auto onEnd = _lifetime.Token().Register([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
    // Only the caller's cancellation needs a stop here, with the sound's configured fade; at the
    // end of the service Terminate disposes the controllers.
    if (cts->IsCancellationRequested() && !_lifetime.IsCancellationRequested()) co_await StopSound(key, -1.0f);
}

// Runs an action while holding the key. False means that a newer request took the key before or
// during the action; the end of the service alone does not make it false. The action is taken by
// value so that it lives in this coroutine's frame: some callers pass coroutine lambdas, whose
// captures are gone once the function object is.
Task<bool> AudioService::RunClaimed(std::string key, std::function<Task<>(CancellationToken)> act) {
    if (!_configCache) co_return false;
    auto claim = std::make_shared<CancellationTokenSource>();
    co_await CancelBySound(key, claim);
    if (claim->IsCancellationRequested()) co_return false;
    Registration registration(*this, key);
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({registration.Token(), _lifetime.Token()});
    co_await act(linked.Token());
    co_return !registration.Token().IsCancellationRequested();
}

Task<> AudioService::SetSoundVolume(std::string key, float volume, float duration) {
    std::function<Task<>(CancellationToken)> act = [this, key, volume, duration](CancellationToken token) {
        // Looked up inside the action, because the live sound can change while the claim waits.
        auto live = LiveDescriptor(key);
        auto* source = live ? live->Source() : nullptr;
        return source ? source->ApplyVolume(volume, duration, token) : Tasks::CompletedTask();
    };
    co_await RunClaimed(key, std::move(act));
}

Task<> AudioService::StopSound(std::string key, float duration) {
    std::function<Task<>(CancellationToken)> act = [this, key, duration](CancellationToken token) {
        // A negative duration asks for the sound's configured fade-out, while 0 is a real value
        // and means no fade. RunClaimed has already checked _configCache.
        const float fade = duration < 0.0f ? _configCache->FadeOutForSound(key) : duration;
        return TryStopByDescription(LiveDescriptor(key), fade, token);
    };
    co_await RunClaimed(key, std::move(act));
}

Task<> AudioService::PauseSound(std::string key, float duration) {
    // A coroutine, unlike the action in StopSound, because it has to drop the bool that
    // TryPauseByDescription returns.
    std::function<Task<>(CancellationToken)> act = [this, key, duration](CancellationToken token) -> Task<> {
        const float fade = duration < 0.0f ? _configCache->FadeOutForSound(key) : duration;
        co_await TryPauseByDescription(LiveDescriptor(key), fade, token);
    };
    co_await RunClaimed(key, std::move(act));
}

// --- Descriptor actions

Task<bool> AudioService::TryResumeByDescription(Descriptor descriptor, float duration, CancellationToken token) {
    auto* source = descriptor ? descriptor->Source() : nullptr;
    if (!source) co_return false;
    switch (source->ClipState().Value()) {
        case ClipStateKeys::Playing: co_return true;
        case ClipStateKeys::Stop: co_return false;
        default: co_await source->UnPause(duration, token); co_return true;
    }
}

Task<bool> AudioService::TryOneShotByDescription(Descriptor descriptor, float duration, CancellationToken token) {
    auto* source = descriptor ? descriptor->Source() : nullptr;
    if (!source || source->ClipState().Value() == ClipStateKeys::Stop) co_return false;
    co_await source->PlayOneShot(duration, token);
    co_return true;
}

Task<bool> AudioService::TryPauseByDescription(Descriptor descriptor, float duration, CancellationToken token) {
    auto* source = descriptor ? descriptor->Source() : nullptr;
    // Only a playing sound can be paused, so a repeated pause gives false and does nothing.
    if (!source || source->ClipState().Value() != ClipStateKeys::Playing) co_return false;
    co_await source->Pause(duration, token);
    co_return true;
}

Task<> AudioService::TryStopByDescription(Descriptor descriptor, float duration, CancellationToken token) {
    auto* source = descriptor ? descriptor->Source() : nullptr;
    if (!source || source->ClipState().Value() == ClipStateKeys::Stop) co_return;
    co_await source->Stop(duration, token);
}

// --- Categories

Task<> AudioService::StopAllSoundInCategory(std::string category, float duration,
                                            std::optional<std::vector<std::string>> except) {
    if (!_configCache) co_return;
    const auto& keys = _configCache->SoundsByCategory(category);
    if (duration < 0.0f) duration = _configCache->CategorySettingsCache().at(category)->DefaultProvider()->FadeOutTime();
    std::vector<Task<>> stops;
    for (const auto& key : keys) {
        if (except && std::find(except->begin(), except->end(), key) != except->end()) continue;
        if (!LiveDescriptor(key)) continue;
        stops.push_back(StopCategoryKey(key, duration));
    }
    co_await WhenAll(stops);
}

// A coroutine of its own for each key, so that every stop in the list has its own copy of the key
// and its own claim.
Task<> AudioService::StopCategoryKey(std::string key, float duration) {
    std::function<Task<>(CancellationToken)> act = [this, key, duration](CancellationToken token) {
        return TryStopByDescription(LiveDescriptor(key), duration, token);
    };
    co_await RunClaimed(key, std::move(act));
}

Task<> AudioService::StopAllSoundsInCategories(std::vector<std::string> categories, float duration,
                                               std::optional<std::vector<std::string>> except) {
    std::vector<Task<>> stops;
    for (auto& category : categories) stops.push_back(StopAllSoundInCategory(category, duration, except));
    co_await WhenAll(stops);
}

// Pauses or resumes a category's live sounds one after another, each under its own claim, so a
// key's turn comes only when the one before it is done.
Task<> AudioService::RunCategoryPass(std::string category, float duration, CategoryPass pass) {
    if (!_configCache) co_return;
    // A copy, since the list is used across waits.
    const auto keys = _configCache->SoundsByCategory(category);
    if (duration < 0.0f) {
        const auto& defaults = *_configCache->CategorySettingsCache().at(category)->DefaultProvider();
        // With a negative duration, a pause takes the category's fade-out time and a resume its
        // fade-in time.
        duration = pass == CategoryPass::Pause ? defaults.FadeOutTime() : defaults.FadeInTime();
    }
    for (const auto& key : keys) {
        if (!LiveDescriptor(key)) continue;
        std::function<Task<>(CancellationToken)> act = [this, key, duration, pass](CancellationToken token) -> Task<> {
            auto live = LiveDescriptor(key);
            if (pass == CategoryPass::Pause)
                co_await TryPauseByDescription(live, duration, token);
            else
                co_await TryResumeByDescription(live, duration, token);
        };
        // A key claimed or taken over by a newer request ends the whole pass.
        if (!co_await RunClaimed(key, std::move(act))) co_return;
    }
}

Task<> AudioService::PauseAllSoundsInCategory(std::string category, float duration) {
    return RunCategoryPass(std::move(category), duration, CategoryPass::Pause);
}

Task<> AudioService::ResumeAllSoundsInCategory(std::string category, float duration) {
    return RunCategoryPass(std::move(category), duration, CategoryPass::Resume);
}

Task<> AudioService::PauseAllSoundsInCategories(std::vector<std::string> categories, float duration) {
    // One category after another, unlike StopAllSoundsInCategories; a pass that ends early does
    // not keep the next category from its turn.
    for (auto& category : categories) co_await PauseAllSoundsInCategory(category, duration);
}

Task<> AudioService::ResumeAllSoundsInCategories(std::vector<std::string> categories, float duration) {
    for (auto& category : categories) co_await ResumeAllSoundsInCategory(category, duration);
}

void AudioService::SetCategoryMuted(const std::string& soundCategory, bool isMuted) {
    // A category without a controller is passed over silently.
    if (auto* controller = Controller(soundCategory)) controller->SetMuted(isMuted);
}

// --- Player's switches and focus

void AudioService::SubscribeToCommonProfile() {
    // Without a profile the player's switches have no effect and no category is muted from here.
    if (!_commonProfile) return;
    _commonProfileListeners.Add(
        _commonProfile->MusicState().Subscribe([this](AudioState state) { ApplyMute(AudioType::Music, state); }));
    _commonProfileListeners.Add(
        _commonProfile->SoundsState().Subscribe([this](AudioState state) { ApplyMute(AudioType::Sound, state); }));
}

void AudioService::ApplyMute(AudioType type, AudioState state) {
    // Unchecked use of _configCache: this is reached only through the subscriptions, which are
    // made after PrepareManager has filled it.
    const auto* categories = _configCache->GetCategoriesByType(type);
    if (!categories) return;
    for (const auto& category : *categories) SetCategoryMuted(category, AudioStateExtensions::IsMuted(state));
}

// Acts only when the focus is lost, and only on categories of type Sound that ask for it; music is
// not touched. Sounds stopped here are not started again when the focus returns.
void AudioService::OnApplicationFocus(bool isFocus) {
    if (isFocus || !_configCache) return;
    const auto* sounds = _configCache->GetCategoriesByType(AudioType::Sound);
    if (!sounds) return;
    std::vector<std::string> stopping;
    for (const auto& category : *sounds)
        if (_configCache->CategorySettingsCache().at(category)->StopOnFocusLost()) stopping.push_back(category);
    // The focus callback cannot wait, so the stops run on unawaited, each category with its own
    // default fade-out.
    if (!stopping.empty()) StopAllSoundsInCategories(std::move(stopping), -1.0f).Forget();
}

}  // namespace landrix
