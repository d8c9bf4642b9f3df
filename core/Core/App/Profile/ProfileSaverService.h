#pragma once

#include <string>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "engine/di/ClassDeclaration.h"
#include "core/Core/System/IInternetTime.h"

namespace landrix {

class CommonProfile;
class IModuleHistory;
class ProfileSection;
class ProfileService;

// Decides when the profiles are written: every section on a module's unload, on focus loss and on
// quit (the last two stamp the pause time first), the common profile when the session counter
// changes; and it is the gate through which other code asks for a save. Focus and quit come from
// the engine's application events, not the suppressible facade, so an ad on screen does not
// stop these saves.
class ProfileSaverService final : public Service {
public:
    LANDRIX_BASE(Service);

    // The server clock is optional (the device's UTC time stands in).
    void Construct(ProfileService& profileService, CommonProfile& commonProfile, IModuleHistory& moduleHistory,
                   IInternetTime* internetTime);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // Passed on to ProfileService while Ready (no section: every section and the upload); dropped
    // silently while starting, and with an error while Disabled or Failed.
    void Save(ProfileSection* section = nullptr);
    // Stamps the pause time with the server time and saves every section.
    void MarkFocusLostAndSave();

protected:
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    ProfileService* _profileService = nullptr;
    CommonProfile* _commonProfile = nullptr;
    IModuleHistory* _moduleHistory = nullptr;
    IInternetTime* _internetTime = nullptr;
    CompositeDisposable _triggers;
};

}  // namespace landrix
