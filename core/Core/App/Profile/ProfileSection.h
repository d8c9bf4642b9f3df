#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Profile/BumpToVersionAttribute.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Subject.h"

namespace landrix {

class ProfileService;

// The base of every persisted player record: one single instance per class in the root
// container, stored as one JSON file named after the section and filled in place from it when
// ProfileService loads. Each section's stored values are the members of its description
// (engine/meta); public members are written first, then those described NonPublic.
class ProfileSection {
public:
    ProfileSection(const ProfileSection&) = delete;
    ProfileSection& operator=(const ProfileSection&) = delete;
    virtual ~ProfileSection() = default;

    // The build version that last loaded the section; null in a fresh instance.
    std::optional<std::string> Version;

    // The file stem; by default the registered class name. Not stored.
    virtual std::string Name() const;

    // Emits the section once, at the end of its load; a later subscriber hears nothing (await
    // WaitForSection() instead).
    Observable<ProfileSection*> OnSectionReady() const { return _ready.AsObservable(); }
    // Emits the section on every Save().
    Observable<ProfileSection*> OnSaveRequested() const { return _saveRequested.AsObservable(); }
    // Completes once the section has been loaded (at once when it already has).
    Task<> WaitForSection() const { return _loaded.GetTask(); }
    bool IsLoaded() const { return _loaded.IsCompleted(); }

    // Asks for this section's file to be written (no upload). Answered once ProfileService has
    // loaded; a request made earlier is lost.
    void Save() { _saveRequested.OnNext(this); }

protected:
    ProfileSection() = default;

    // Hooks, empty here: after a section without a usable file was set up, and after any load.
    virtual void SectionCreated() {}
    virtual void SectionLoaded() {}

    // The section's migration steps in declaration order; an override calls its base class's
    // version first.
    virtual void DeclareMigrations(std::vector<ProfileMigration>& migrations);

private:
    friend class ProfileService;

    // The build version a load stamps, with its parsed form (null when it cannot be compared).
    struct BuildVersion {
        std::string Text;
        std::optional<VersionNumber> Number;
    };
    using ErrorLog = std::function<void(std::string_view)>;

    // The end of the section's load: the created hook for a new section, else the migrations;
    // then the build version is stamped, the section is marked loaded and announced.
    void SectionLoaded(bool justCreated, const BuildVersion& build, const ErrorLog& logError);
    // Runs, in version order, the steps above the stored version; none when the stored version is
    // at or above the build's, or when either cannot be compared.
    void Migrate(const BuildVersion& build, const ErrorLog& logError);

    Subject<ProfileSection*> _ready;
    Subject<ProfileSection*> _saveRequested;
    CompletionSource<> _loaded;
};

}  // namespace landrix
