#pragma once

// Texts of enum values, read from the enum's description once per value and then kept: the
// wallet asks for them on every operation. Main thread only.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/meta/TypeOf.h"

namespace landrix::EnumExtensions {

// The name a value is stored and configured under: its member's EnumMemberAttribute text, else the
// member's name; an EnumMemberAttribute without a text gives the empty string. A value that names
// no member (an undescribed number, a combination of flags) throws std::invalid_argument.
const std::string& ToMemberName(const TypeDescription& enumType, std::int64_t value);

// The member's DescriptionAttribute text, else the member's name; fails as ToMemberName does.
const std::string& ToDescription(const TypeDescription& enumType, std::int64_t value);

template <class E>
requires std::is_enum_v<E>
const std::string& ToMemberName(E value) {
    return ToMemberName(TypeOf<E>(),
                        static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

template <class E>
requires std::is_enum_v<E>
const std::string& ToDescription(E value) {
    return ToDescription(TypeOf<E>(),
                         static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace landrix::EnumExtensions
