/*
 * Turns an enum value into text by searching the enum's described members in order; the first
 * match wins.
 */
#include "core/Core/Monetization/Mediator/SpotNames.h"

#include "engine/meta/TypeDescription.h"

namespace landrix::SpotNames {

std::string Of(const TypeDescription& enumType, std::int64_t value) {
    for (const auto& member : enumType.EnumMembers())
        if (member.Value == value) return member.Name;
    return std::to_string(value);
}

}  // namespace landrix::SpotNames
