/*
 * Gives a value's described member name, or its decimal number when no member matches.
 */
#include "core/Core/App/Audio/Helpers/SoundKey.h"

#include "engine/meta/TypeDescription.h"

namespace landrix {

std::string SoundKey::MemberText(const TypeDescription& type, std::int64_t value) {
    const auto* member = type.FindEnumValue(value);
    return member ? member->Name : std::to_string(value);
}

}  // namespace landrix
