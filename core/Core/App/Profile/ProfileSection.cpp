/*
 * Finishes a section's load: sets up a new section or migrates a stored one, then stamps the
 * version, completes the waiters and runs the loaded hook before announcing the section.
 */
#include "core/Core/App/Profile/ProfileSection.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/meta/TypeName.h"

namespace landrix {

std::string ProfileSection::Name() const { return TypeNameOf(typeid(*this)); }

void ProfileSection::DeclareMigrations(std::vector<ProfileMigration>&) {}

void ProfileSection::SectionLoaded(bool justCreated, const BuildVersion& build, const ErrorLog& logError) {
    if (justCreated)
        SectionCreated();
    else
        Migrate(build, logError);
    // Must follow Migrate(), which reads the stored version from this same field.
    Version = build.Text;
    _loaded.TrySetResult();
    SectionLoaded();
    _ready.OnNext(this);
}

void ProfileSection::Migrate(const BuildVersion& build, const ErrorLog& logError) {
    if (!build.Number) return;
    // A section stored without a version counts as 0.0, so every step above that runs.
    const auto current = Version ? VersionNumber::TryParse(*Version) : VersionNumber(0, 0);
    if (!current) {
        logError(fmt::format("Can't migrate {0}: its stored version \"{1}\" is not a version", Name(), *Version));
        return;
    }
    if (*current >= *build.Number) return;

    std::vector<ProfileMigration> steps;
    DeclareMigrations(steps);
    // With 1.2 stored, steps for 1.1 and 1.2 are dropped and 1.5 stays.
    std::erase_if(steps, [&](const ProfileMigration& step) { return step.Attribute.Version <= *current; });
    // Stable, so steps for the same version keep their declaration order.
    std::stable_sort(steps.begin(), steps.end(), [](const ProfileMigration& a, const ProfileMigration& b) {
        return a.Attribute.Version < b.Attribute.Version;
    });
    for (const auto& step : steps) step.Step();
}

}  // namespace landrix
