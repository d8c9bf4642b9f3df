#pragma once

#include <cstdint>
#include <string_view>

namespace landrix {

// What a described type is, as the serializer and the inspector tell values apart.
enum class TypeKind : std::uint8_t {
    Bool,
    Char,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,        // see TypeDescription::UnderlyingKind for its integer kind
    Record,      // a class or struct described member by member
    List,        // std::vector, std::deque, std::list, std::set, std::unordered_set
    Dictionary,  // std::map, std::unordered_map with string, integer or enum keys
    Optional,    // std::optional
    Pointer,     // std::unique_ptr / std::shared_ptr: nullable, possibly polymorphic
    Opaque,      // any other type: needs a converter to be read or written
};

constexpr bool IsIntegerKind(TypeKind kind) {
    return kind >= TypeKind::Int8 && kind <= TypeKind::UInt64;
}
constexpr bool IsFloatingKind(TypeKind kind) {
    return kind == TypeKind::Float || kind == TypeKind::Double;
}
constexpr bool IsNumericKind(TypeKind kind) {
    return IsIntegerKind(kind) || IsFloatingKind(kind);
}

std::string_view KindName(TypeKind kind);

}  // namespace landrix
