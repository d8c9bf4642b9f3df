#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/Core/App/Profile/VersionNumber.h"

namespace landrix {

// Marks a migration step of a profile section: the step brings a section that an older build
// wrote up to `Version`. Throws std::invalid_argument for text that is not a version.
struct BumpToVersionAttribute {
    explicit BumpToVersionAttribute(std::string_view version) : Version(version) {}
    VersionNumber Version;
};

// One migration step a section declares: the marked member function, bound to the section.
struct ProfileMigration {
    ProfileMigration(BumpToVersionAttribute attribute, std::function<void()> step)
        : Attribute(std::move(attribute)), Step(std::move(step)) {}
    BumpToVersionAttribute Attribute;
    std::function<void()> Step;
};

}  // namespace landrix
