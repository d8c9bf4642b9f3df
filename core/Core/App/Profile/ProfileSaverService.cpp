/*
 * Turns application events into profile saves. Start-up subscribes to the triggers, and their
 * handlers all end in Save(), which forwards to ProfileService only while this service is Ready.
 * Termination drops the subscriptions.
 */
#include "core/Core/App/Profile/ProfileSaverService.h"

#include <fmt/format.h>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/System/IInternetTime.h"
#include "engine/app/Application.h"

namespace landrix {

void ProfileSaverService::Construct(ProfileService& profileService, CommonProfile& commonProfile,
                                    IModuleHistory& moduleHistory, IInternetTime* internetTime) {
    _profileService = &profileService;
    _commonProfile = &commonProfile;
    _moduleHistory = &moduleHistory;
    _internetTime = internetTime;
}

void ProfileSaverService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    // ProfileService refuses to write until its load has ended, so this service has to come after
    // it.
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<> ProfileSaverService::InitializeAsync() {
    _triggers.Add(_moduleHistory->OnModuleUnloaded().Subscribe([this](Container&) { Save(); }));
    // The current value arrives at once, while this service is still starting: the gate drops it.
    _triggers.Add(_commonProfile->Session.Subscribe([this](const std::int32_t&) { Save(_commonProfile); }));
    auto& application = Application::Main();
    _triggers.Add(application.FocusChanged().Subscribe([this](bool hasFocus) {
        // Only losing focus saves; regaining it leaves the stored pause time alone.
        if (!hasFocus) MarkFocusLostAndSave();
    }));
    _triggers.Add(application.Quitting().Subscribe([this] { MarkFocusLostAndSave(); }));
    return Tasks::CompletedTask();
}

void ProfileSaverService::Terminate() {
    // The handlers capture `this`, so they are detached before the service itself ends.
    _triggers.Clear();
    Service::Terminate();
}

void ProfileSaverService::Save(ProfileSection* section) {
    switch (State()) {
        case ServiceState::Ready:
            _profileService->Save(section);
            return;
        case ServiceState::Disabled:
        case ServiceState::Failed:
            LogError(fmt::format("Can't save profile because {0} is {1}", "State", ServiceStateExt::Name(State())));
            return;
        // Silent on purpose: the session subscription calls in here during each normal start, and
        // logging would report an error every time.
        case ServiceState::WaitingForDependencies:
        case ServiceState::Initializing:
            return;
    }
}

void ProfileSaverService::MarkFocusLostAndSave() {
    // Stamped before the save so that the time goes into the same write. The stamp changes in
    // memory even when the gate then drops the save.
    _commonProfile->PauseTime = _internetTime ? _internetTime->ServerNow() : DateTime::UtcNow();
    Save();
}

}  // namespace landrix
