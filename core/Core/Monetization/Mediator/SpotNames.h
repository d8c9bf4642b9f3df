#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/meta/TypeOf.h"

namespace landrix::SpotNames {

// The spot an enum value names: its member's plain name, or the number for a value that names no
// member.
std::string Of(const TypeDescription& enumType, std::int64_t value);

template <class E>
requires std::is_enum_v<E> std::string Of(E value) {
    return Of(TypeOf<E>(), static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace landrix::SpotNames
