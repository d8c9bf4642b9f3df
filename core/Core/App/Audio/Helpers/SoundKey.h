#pragma once

#include <string>
#include <type_traits>

#include "engine/meta/TypeOf.h"

namespace landrix {

// Sound keys and category names from enumerations: the enumeration's described name is the
// category, a dot and the member's name the sound; a value that names no member gives its number.
class SoundKey {
public:
    template <class T>
        requires std::is_enum_v<T>
    static std::string Of(T value) {
        return CategoryOf<T>() + "." + MemberText(TypeOf<T>(), static_cast<std::int64_t>(value));
    }
    template <class T>
        requires std::is_enum_v<T>
    static std::string CategoryOf() {
        return TypeOf<T>().Name();
    }

private:
    static std::string MemberText(const TypeDescription& type, std::int64_t value);
};

}  // namespace landrix
