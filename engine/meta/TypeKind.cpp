/*
 * Maps a TypeKind to the spelling of its enumerator, returned as a view of a string literal, so
 * the result stays valid for the whole run and needs no copy.
 */
#include "engine/meta/TypeKind.h"

namespace landrix {

// The switch has no default label, so a compiler that checks enum switches can report an
// enumerator added without a case here.
std::string_view KindName(TypeKind kind) {
    switch (kind) {
        case TypeKind::Bool:
            return "Bool";
        case TypeKind::Char:
            return "Char";
        case TypeKind::Int8:
            return "Int8";
        case TypeKind::UInt8:
            return "UInt8";
        case TypeKind::Int16:
            return "Int16";
        case TypeKind::UInt16:
            return "UInt16";
        case TypeKind::Int32:
            return "Int32";
        case TypeKind::UInt32:
            return "UInt32";
        case TypeKind::Int64:
            return "Int64";
        case TypeKind::UInt64:
            return "UInt64";
        case TypeKind::Float:
            return "Float";
        case TypeKind::Double:
            return "Double";
        case TypeKind::String:
            return "String";
        case TypeKind::Enum:
            return "Enum";
        case TypeKind::Record:
            return "Record";
        case TypeKind::List:
            return "List";
        case TypeKind::Dictionary:
            return "Dictionary";
        case TypeKind::Optional:
            return "Optional";
        case TypeKind::Pointer:
            return "Pointer";
        case TypeKind::Opaque:
            return "Opaque";
    }
    // Reached only by a value outside the enumerators, such as static_cast<TypeKind>(200); it
    // reads as "Opaque" rather than running off the end.
    return "Opaque";
}

}  // namespace landrix
