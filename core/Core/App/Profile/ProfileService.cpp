/*
 * Loads the profile sections from their JSON files at start, writes them back on request and
 * starts an upload when a server helper is present. The load reads all the files first, then
 * finishes the sections one by one, and only then allows saving and writes everything. A file that
 * can't be read is moved aside and its section is treated as new. Saving a single section stays
 * local, while a full save also uploads.
 */
#include "core/Core/App/Profile/ProfileService.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/ProfileJson.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Server/IServerProfileHelper.h"
#include "core/Core/System/IInternetTime.h"
#include "engine/app/Files.h"
#include "engine/async/Time.h"

namespace landrix {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileExtension = ".json";

// Atomic writes go through "." + file name + ".XXXXXX" beside the file; a process killed during
// a write leaves one behind.
void RemoveLeftoverTemporaryFiles(const fs::path& folder, const std::vector<ProfileSection*>& sections) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (const ProfileSection* section : sections) {
            const std::string prefix = "." + section->Name() + std::string(FileExtension) + ".";
            // Exactly six characters must follow the prefix: for the section "Common",
            // ".Common.json.a1B2c3" is removed, while ".Common.json.bak" and "Common.json" stay.
            if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && entry.is_regular_file(error)) {
                fs::remove(entry.path(), error);
                break;
            }
        }
    }
}

}  // namespace

void ProfileService::Construct(std::vector<ProfileSection*> sections, CommonProfile& commonProfile,
                               IServerProfileHelper* serverProfileHelper, IInternetTime* internetTime) {
    _sections = std::move(sections);
    _commonProfile = &commonProfile;
    _serverProfileHelper = serverProfileHelper;
    _internetTime = internetTime;
}

void ProfileService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
    // The system screens are not built yet; the load waits for them once they are bound.
    requirements.push_back(RequireServiceAttribute::Named("SystemView", false));
}

fs::path ProfileService::ProfilesDirectory() { return Application::Main().PersistentDataPath() / FolderName; }

fs::path ProfileService::FilePath(const ProfileSection& section) {
    return ProfilesDirectory() / (section.Name() + std::string(FileExtension));
}

// On Android a text such as "1.2.3-x" would become "1.2.3". One shorter than two characters
// becomes empty, which keeps the unsigned subtraction from wrapping.
std::string ProfileService::BuildVersion(std::string_view buildInfoVersion, RuntimePlatform platform) {
    if (platform != RuntimePlatform::Android) return std::string(buildInfoVersion);
    // The Android build's version carries a two-character suffix the profiles do not compare.
    return std::string(buildInfoVersion.substr(0, buildInfoVersion.size() < 2 ? 0 : buildInfoVersion.size() - 2));
}

Task<> ProfileService::InitializeAsync() {
    // Done before this load writes anything, so a temporary file still in use isn't taken for a
    // leftover.
    RemoveLeftoverTemporaryFiles(ProfilesDirectory(), _sections);

    std::vector<bool> created;
    created.reserve(_sections.size());
    // Every file is read before any section's hooks run, so a migration can rely on the stored
    // values of other sections. created[i] belongs to _sections[i] and is true when the file was
    // missing or unreadable.
    for (ProfileSection* section : _sections)
        created.push_back(!Files::Exists(FilePath(*section)) || !LoadFromFile(*section));

    // Both values are set after the files are read, or the stored ones would overwrite them. A
    // default FirstOpen means it was never stamped; a stored session of 4 becomes 5.
    if (_commonProfile->FirstOpen == DateTime()) _commonProfile->FirstOpen = ServerNow();
    _commonProfile->Session.SetValue(_commonProfile->Session.Value() + 1);

    ProfileSection::BuildVersion build;
    build.Text = BuildVersion(BuildInfo::Version(), Application::Main().Platform());
    build.Number = VersionNumber::TryParse(build.Text);
    if (!build.Number)
        LogError(fmt::format("The build version \"{0}\" is not a version: no profile section is migrated", build.Text));

    const auto logError = [this](std::string_view message) { LogError(message); };
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        ProfileSection& section = *_sections[i];
        section.SectionLoaded(created[i], build, logError);
        // Subscribed only after the section's own hooks, so a save requested inside them has no
        // listener here; the full save below covers it.
        AddDisposer(section.OnSaveRequested().Subscribe([this](ProfileSection* requested) { Save(requested); }));
    }

    // Must be set before Save(), which refuses while it is false. That save also stores migrated
    // values and creates the files of new sections.
    _loaded = true;
    Save();
    return Tasks::CompletedTask();
}

// A thrown error and a reported one end the same way: logged, the file moved aside, and false
// returned so that the caller treats the section as created.
bool ProfileService::LoadFromFile(ProfileSection& section) {
    const fs::path path = FilePath(section);
    std::exception_ptr failure;
    try {
        const auto report = ProfileJson::Populate(section, Files::ReadAllText(path));
        if (report) return true;
        failure = std::make_exception_ptr(std::runtime_error(report.ToString()));
    } catch (...) {
        failure = std::current_exception();
    }
    LogError(fmt::format("Failed to load {0} from file {1}", section.Name(), path.string()));
    LogException(failure);
    // Has to happen during the load, because the full save at its end writes a new file to this
    // path.
    KeepAside(path);
    return false;
}

void ProfileService::KeepAside(const fs::path& path) {
    fs::path aside = path;
    // Appends to the file name itself; the / operator would make a path inside it.
    aside += CorruptSuffix;
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        LogError(fmt::format("Can't keep the unreadable file as {0}: {1}", aside.string(),
                             std::error_code(errno, std::generic_category()).message()));
        return;
    }
    LogError(fmt::format("The unreadable file is kept as {0}", aside.string()));
}

void ProfileService::Write(const ProfileSection& section) const {
    // The whole text is built before the disk is touched, so a section that can't be converted
    // leaves its old file as it was.
    const std::string text = ProfileJson::ToText(section, Application::Main().IsEditor());
    Files::CreateDirectories(ProfilesDirectory());
    Files::WriteAllTextAtomic(FilePath(section), text);
}

void ProfileService::Save(ProfileSection* section) {
    if (!_loaded) {
        // The sections still hold their constructors' values: writing them would replace the
        // player's files. The load writes every section when it ends.
        LogError(RefusedBeforeLoad);
        return;
    }
    try {
        if (section) {
            Write(*section);
            // Leaves before StartUpload(), so a single section never triggers an upload.
            return;
        }
        for (const ProfileSection* each : _sections) Write(*each);
    } catch (const std::exception& error) {
        // The first failure ends the loop: later sections are not written, no upload starts, and
        // the caller learns of it only through the log.
        LogError("Can't save profile. See details below");
        LogException(error);
        return;
    }
    StartUpload();
}

void ProfileService::ResetAllSaves() {
    try {
        for (const ProfileSection* section : _sections) Files::Delete(FilePath(*section));
        // Emptied so that a later full save can't write the deleted files again. A failed deletion
        // skips this and keeps the list.
        _sections.clear();
    } catch (const std::exception& error) {
        LogError("Can't delete profile. See details below");
        LogException(error);
    }
}

void ProfileService::Editor_SaveProfilesManually() {
    if (!_loaded) throw std::logic_error(std::string(RefusedBeforeLoad));
    std::exception_ptr failure;
    for (const ProfileSection* section : _sections) {
        try {
            Write(*section);
        } catch (...) {
            // Unlike Save(), this goes on with the remaining sections and keeps the first failure,
            // which is rethrown after the loop and before any upload.
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    StartUpload();
}

void ProfileService::Tick() {
    // Time added before the load would be replaced by the stored total.
    if (State() != ServiceState::Ready) return;
    auto& total = _commonProfile->TotalPlayTime;
    total.SetValue(total.Value() + Time::UnscaledDeltaTime());
}

void ProfileService::StartUpload() {
    // Nobody waits for the upload, so its outcome doesn't reach the code that asked for the save.
    if (_serverProfileHelper) _serverProfileHelper->SendProfilesToServer().Forget();
}

DateTime ProfileService::ServerNow() const {
    // Without the backend's clock the device's UTC time stands in.
    return _internetTime ? _internetTime->ServerNow() : DateTime::UtcNow();
}

}  // namespace landrix
