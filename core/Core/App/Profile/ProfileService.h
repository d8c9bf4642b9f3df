#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileSection.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Server/IServerProfileHelper.h"
#include "core/Core/System/IInternetTime.h"
#include "engine/app/Application.h"
#include "engine/di/ITickable.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// Loads every bound profile section when the application starts (stamping the first-open time,
// counting the session and migrating sections an older build wrote), writes every file back, and
// from then on writes one section or all of them on request. Each section is the file
// "<persistent data>/profiles/<Name>.json", replaced atomically. A file that cannot be read is
// kept as "<Name>.json.corrupt" before its section, loaded as new, is written again. Sections
// belong to the container and outlive the service.
class ProfileService : public Service, public ITickable {
public:
    LANDRIX_BASE(Service, ITickable);

    static constexpr std::string_view FolderName = "profiles";
    static constexpr std::string_view CorruptSuffix = ".corrupt";
    static constexpr std::string_view RefusedBeforeLoad =
        "Can't save profile before it has loaded; the load writes every section when it ends";

    // Every bound section in binding order; the upload and the server clock are optional.
    void Construct(std::vector<ProfileSection*> sections, CommonProfile& commonProfile,
                   IServerProfileHelper* serverProfileHelper, IInternetTime* internetTime);

    std::string LogTag() const override { return "Profile"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // The application's persistent data directory joined with "profiles".
    static std::filesystem::path ProfilesDirectory();
    static std::filesystem::path FilePath(const ProfileSection& section);

    // The version a load stamps: the build's version, without its last two characters on Android.
    static std::string BuildVersion(std::string_view buildInfoVersion, RuntimePlatform platform);

    // No section: every section, then the game-state upload is started; a section: that one
    // only. A failure is logged and stops the writing; no upload then. Before the load has read
    // the files nothing is written: the request is logged and dropped.
    void Save(ProfileSection* section = nullptr);
    // Deletes every section's file and forgets the sections for the rest of the run (a section's
    // own Save() still writes it). A failure is logged and leaves the list as it was.
    void ResetAllSaves();
    // Writes every section and starts the upload; a failure is not logged but thrown once every
    // section was tried. Before the load has read the files it throws and writes nothing.
    void Editor_SaveProfilesManually();

    const std::vector<ProfileSection*>& Sections() const { return _sections; }

    // Adds the frame's unscaled time to the common profile's total play time while Ready.
    void Tick() override;

protected:
    Task<> InitializeAsync() override;

private:
    // Fills a section from its file; false (logged, with the file kept aside) when it cannot be read.
    bool LoadFromFile(ProfileSection& section);
    void KeepAside(const std::filesystem::path& path);
    void Write(const ProfileSection& section) const;
    void StartUpload();
    DateTime ServerNow() const;

    std::vector<ProfileSection*> _sections;
    CommonProfile* _commonProfile = nullptr;
    IServerProfileHelper* _serverProfileHelper = nullptr;
    IInternetTime* _internetTime = nullptr;
    // Set once the files are read: saves before that would write the constructors' values.
    bool _loaded = false;
};

}  // namespace landrix
