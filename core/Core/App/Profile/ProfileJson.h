#pragma once

#include <string>
#include <string_view>

#include "core/Core/App/Profile/ProfileSection.h"
#include "engine/json/JsonError.h"

namespace landrix {

// The JSON form of profile files: every serialized member of the section's dynamic type, the
// public members first, then the non-public ones, each group in description order.
class ProfileJson {
public:
    // Compact, or indented by two spaces.
    static std::string ToText(const ProfileSection& section, bool indented);
    // Fills the section in place: present keys set their members, nested records and reactive
    // values are read into the existing objects, a list or dictionary present replaces the old
    // contents, absent keys keep their values and unknown keys are ignored. A value that cannot be
    // read is reported and leaves its member as it was; the other members are still read.
    static JsonReport Populate(ProfileSection& section, std::string_view text);
};

}  // namespace landrix
