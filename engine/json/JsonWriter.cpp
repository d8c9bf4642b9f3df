/*
 * Turns a described value into JSON, working from its run-time type description. Json::WriteValue
 * is the entry point: it asks for a registered converter for records and opaque types, then
 * switches on the kind. Lists, dictionaries, optionals, pointers and record members call back into
 * it for their parts, so nested data becomes nested calls. The helpers in the unnamed namespace
 * produce numbers, keys, records and pointees. A type without a JSON form, an unusable key type or
 * a pointee without a description ends in std::logic_error.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/JsonConverters.h"
#include "engine/meta/TypeName.h"

namespace landrix {
namespace {

// Copies the bytes instead of reading through a T pointer: a kind fixes only width and sign, so
// the object may be declared as another type of that size, such as long against long long, and a
// direct read would break the aliasing rules. The object must hold at least sizeof(T) bytes.
template <class T>
T Load(const void* value) {
    T typed;
    std::memcpy(&typed, value, sizeof(T));
    return typed;
}

template <class F>
JsonValue Floating(F value) {
    // JSON numbers cannot express NaN or infinity, and the library would dump them as null, so
    // they are written as strings that keep the three cases apart.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if constexpr (std::is_same_v<F, float>) {
        // The shortest text that reads back as this float, so 0.1f is written 0.1.
        char text[32];
        // The one byte held back is for the terminator: to_chars writes none, and strtod needs it.
        auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
        *end = '\0';
        // Widening 0.1f directly would give a double that prints as 0.10000000149011612; parsing
        // the short text gives the double nearest 0.1 instead.
        return std::strtod(text, nullptr);
    } else {
        return value;
    }
}

// The 8-bit kinds come out as numbers, not characters. A kind that is not an integer gives null,
// so callers test IsIntegerKind first.
JsonValue Integer(TypeKind kind, const void* value) {
    switch (kind) {
        case TypeKind::Int8:
            return Load<std::int8_t>(value);
        case TypeKind::UInt8:
            return Load<std::uint8_t>(value);
        case TypeKind::Int16:
            return Load<std::int16_t>(value);
        case TypeKind::UInt16:
            return Load<std::uint16_t>(value);
        case TypeKind::Int32:
            return Load<std::int32_t>(value);
        case TypeKind::UInt32:
            return Load<std::uint32_t>(value);
        case TypeKind::Int64:
            return Load<std::int64_t>(value);
        case TypeKind::UInt64:
            return Load<std::uint64_t>(value);
        default:
            return nullptr;
    }
}

// GetInteger returns a signed 64-bit value, so a UInt64 enum above the signed maximum arrives
// negative. The cast restores it: -1 becomes 18446744073709551615.
JsonValue EnumNumber(const TypeDescription& type, const void* value) {
    const std::int64_t number = type.GetInteger(value);
    if (type.UnderlyingKind() == TypeKind::UInt64) return static_cast<std::uint64_t>(number);
    return number;
}

// Dictionary keys: strings as they are, enums by member name (their number when unnamed),
// integers in decimal.
std::string KeyText(const TypeDescription& type, const void* key) {
    switch (type.Kind()) {
        case TypeKind::String:
            return *static_cast<const std::string*>(key);
        case TypeKind::Enum: {
            if (const auto* member = type.FindEnumValue(type.GetInteger(key))) return member->Name;
            return EnumNumber(type, key).dump();
        }
        default:
            // dump() of a number is its bare digits, so the integer -3 gives the key "-3" with no
            // extra quotes.
            if (IsIntegerKind(type.Kind())) return Integer(type.Kind(), key).dump();
            throw std::logic_error("Type " + type.Name() + " cannot be a JSON dictionary key");
    }
}

JsonValue Record(const TypeDescription& type, const void* object) {
    JsonValue json = JsonValue::object();
    // Appended without the object's own duplicate search (linear per key): serialized names are
    // unique within a type, and a member hidden by a subtype's member of the same name is skipped.
    auto& members = json.get_ref<JsonValue::object_t&>();
    // Only a type with a base can have hidden members, so other types skip the name lookup.
    const bool inherits = type.Base() != nullptr;
    type.ForEachMember(object, [&](const MemberDescription& member, const void* declaring) {
        if (!member.IsSerialized()) return;
        // The lookup by name yields the member that wins for this type; comparing addresses drops
        // the others, which keeps each name single in the unchecked append below.
        if (inherits && type.FindSerializedMember(member.SerializedName()) != &member) return;
        // Members are read through `declaring`, the pointer passed along with the member, and not
        // through `object`, since a base part may lie at a different address.
        if (const void* field = member.Address(declaring)) {
            members.emplace_back(member.SerializedName(), Json::WriteValue(member.Type(), field));
        } else {
            // Without an address the member has to be read by Get, which fills a temporary of the
            // member's type. The box must outlive the WriteValue call that reads it.
            ValueBox value(member.Type());
            member.Get(declaring, value.Get());
            members.emplace_back(member.SerializedName(), Json::WriteValue(member.Type(), value.Get()));
        }
    });
    return json;
}

// A null pointer gives null, and a pointee of exactly the declared type is written with no tag.
// Any other dynamic type is written by its own description, with its type name added as a member.
JsonValue Pointee(const TypeDescription& type, const void* pointer) {
    const auto& ops = *type.Pointer();
    void* pointee = ops.Get(pointer);
    if (!pointee) return nullptr;
    const TypeDescription& declared = *type.Element();
    const std::type_info& dynamic = ops.DynamicType(pointee);
    if (dynamic == declared.Type()) return Json::WriteValue(declared, pointee);

    const TypeDescription* actual = &detail::DynamicDescription(dynamic, declared);
    // The actual type's description expects the address of the whole object, which can differ from
    // the address of its base part, hence MostDerived.
    JsonValue body = Json::WriteValue(*actual, ops.MostDerived(pointee));
    // The tag needs an object to sit in. A converter that writes the subtype as a string or an
    // array therefore ends here.
    if (!body.is_object())
        throw std::logic_error("Type " + actual->Name() + " is not written as a JSON object");
    JsonValue tagged = JsonValue::object();
    // Inserted before the body because the object keeps insertion order, so the type name precedes
    // the members in the text.
    tagged[std::string(Json::TypeMember)] = actual->Name();
    for (auto& [key, value] : body.items()) tagged[key] = std::move(value);
    return tagged;
}

}  // namespace

JsonValue Json::WriteValue(const TypeDescription& type, const void* object) {
    // Converters take precedence over the described members, but are looked up for these two kinds
    // only; the other kinds always use the switch.
    if (type.Kind() == TypeKind::Record || type.Kind() == TypeKind::Opaque)
        if (const auto* converter = JsonConverters::Find(type)) return converter->Write(object);

    switch (type.Kind()) {
        case TypeKind::Bool:
            return *static_cast<const bool*>(object);
        case TypeKind::Char:
            if (type.Size() != 1) break;
            return std::string(1, *static_cast<const char*>(object));
        case TypeKind::Float:
            return Floating(*static_cast<const float*>(object));
        case TypeKind::Double:
            return Floating(*static_cast<const double*>(object));
        case TypeKind::String:
            return *static_cast<const std::string*>(object);
        case TypeKind::Enum:
            return EnumNumber(type, object);
        case TypeKind::Record:
            return Record(type, object);
        case TypeKind::List: {
            JsonValue json = JsonValue::array();
            const auto& element = *type.Element();
            // The callback receives its state through a void*, so the lambda captures nothing and
            // finds the element type and output here. ForEach has to finish before this local goes
            // away.
            struct Context {
                const TypeDescription& element;
                JsonValue& json;
            } context{element, json};
            type.List()->ForEach(
                object,
                [](void* raw, const void* item) {
                    auto& c = *static_cast<Context*>(raw);
                    c.json.push_back(Json::WriteValue(c.element, item));
                },
                &context);
            return json;
        }
        case TypeKind::Dictionary: {
            JsonValue json = JsonValue::object();
            struct Context {
                const TypeDescription& key;
                const TypeDescription& value;
                JsonValue& json;
            } context{*type.Key(), *type.Element(), json};
            type.Dictionary()->ForEach(
                object,
                [](void* raw, const void* key, const void* value) {
                    auto& c = *static_cast<Context*>(raw);
                    // Assignment by key: if two keys give the same text, the later value replaces
                    // the earlier one.
                    c.json[KeyText(c.key, key)] = Json::WriteValue(c.value, value);
                },
                &context);
            return json;
        }
        case TypeKind::Optional: {
            // Value takes a non-const pointer; the result is only read here.
            void* value = type.Optional()->Value(const_cast<void*>(object));
            return value ? WriteValue(*type.Element(), value) : JsonValue(nullptr);
        }
        case TypeKind::Pointer:
            return Pointee(type, object);
        // Reached only when no converter was found above, so it goes on to the throw.
        case TypeKind::Opaque:
            break;
        default:
            if (IsIntegerKind(type.Kind())) return Integer(type.Kind(), object);
            break;
    }
    throw std::logic_error("Type " + type.Name() + " has no JSON form: describe it or register a converter");
}

// Throws when the dynamic type is unregistered, so a subtype is not silently written with just the
// declared type's members.
const TypeDescription& detail::DynamicDescription(const std::type_info& dynamic,
                                                  const TypeDescription& declared) {
    if (dynamic == declared.Type()) return declared;
    if (const auto* found = TypeRegistry::Find(dynamic)) return *found;
    throw std::logic_error("Type " + TypeNameOf(dynamic) + " has no description");
}

}  // namespace landrix
