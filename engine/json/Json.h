#pragma once

// Json: writes, reads and populates objects through their descriptions (engine/meta).
//
// - Write: every serialized member, own members first, then the base class's. Enums are numbers;
//   non-finite floats are the strings "NaN", "Infinity", "-Infinity" (read back as such). A
//   pointee whose dynamic type differs from the declared one carries its registered name under
//   "$type" first.
// - Populate: JSON members set the members of the same serialized name; absent members keep their
//   values; unknown members are ignored (errors when Strict). A list or dictionary present in the
//   JSON replaces the old contents. Enums read by name or by number. "$type" may only name a
//   described subtype of the declared type; anything else is an error naming the tag.
// - Errors never stop a read: each is reported with its member path, and the member it concerns
//   keeps its value. A value built anew (a list, a dictionary, a new pointee, a replaced record) is
//   only stored when it read without error. TryPopulate changes nothing unless the whole read
//   succeeded. Descriptions missing for a type being read or written are wiring errors
//   (std::logic_error).

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/json/JsonError.h"
#include "engine/json/JsonReadOptions.h"
#include "engine/json/JsonValue.h"
#include "engine/meta/TypeOf.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/meta/ValueBox.h"

namespace landrix {

namespace detail {
// The description of a dynamic type: the declared one, else the registered one; std::logic_error
// when the type was never described.
const TypeDescription& DynamicDescription(const std::type_info& dynamic, const TypeDescription& declared);
// The reason given for input nested deeper than Json::MaxDepth, by the parser and the reader alike.
std::string NestingTooDeep();
}  // namespace detail

class Json {
public:
    // The member that names the dynamic type of a polymorphic value.
    static constexpr std::string_view TypeMember = "$type";

    template <class T>
    static JsonValue Write(const T& value) {
        auto [type, object] = Dynamic(value);
        return WriteValue(*type, object);
    }

    // Compact text by default; `indent` spaces per level otherwise. Numbers converters make with
    // JsonNumberText::Exact are written as their text.
    template <class T>
    static std::string ToText(const T& value, int indent = -1) {
        auto [type, object] = Dynamic(value);
        return ValueToText(*type, object, indent);
    }

    template <class T>
    static JsonReport Populate(T& target, const JsonValue& json, const JsonReadOptions& options = {}) {
        auto [type, object] = Dynamic(target);
        return PopulateValue(*type, object, json, options);
    }

    // Populates a copy and commits it only when the read had no error; otherwise `target` is unchanged.
    // The dynamic type must be default-constructible (the copy starts as a new object).
    template <class T>
    static JsonReport TryPopulate(T& target, const JsonValue& json, const JsonReadOptions& options = {}) {
        auto [type, object] = Dynamic(target);
        return TryPopulateValue(*type, object, json, options);
    }

    // A new T read from JSON; throws the first JsonError.
    template <class T>
    static T Read(const JsonValue& json, const JsonReadOptions& options = {}) {
        T value{};
        Populate(value, json, options).ThrowIfFailed();
        return value;
    }

    // Containers nested deeper than this are an error, found while parsing (before a deep document
    // is built, whose destruction and copies would recurse) and again while reading a document.
    static constexpr int MaxDepth = 100;

    // Every JSON text the game reads goes through these. Throws JsonError for text that is not JSON,
    // nested deeper than MaxDepth or holding a number beyond the double range.
    static JsonValue Parse(std::string_view text);
    // The same as a report: `json` is only set when the text parsed.
    static JsonReport TryParse(std::string_view text, JsonValue& json);
    static std::string Dump(const JsonValue& json, int indent = -1);

    // The text forms of the above; text that is not JSON is reported like any other error. While
    // they read, JsonNumberText::Of gives the text of each non-integer number.
    template <class T>
    static JsonReport PopulateFromText(T& target, std::string_view text,
                                       const JsonReadOptions& options = {}) {
        auto [type, object] = Dynamic(target);
        return PopulateValueFromText(*type, object, text, options, false);
    }
    template <class T>
    static JsonReport TryPopulateFromText(T& target, std::string_view text,
                                          const JsonReadOptions& options = {}) {
        auto [type, object] = Dynamic(target);
        return PopulateValueFromText(*type, object, text, options, true);
    }
    template <class T>
    static T ReadText(std::string_view text, const JsonReadOptions& options = {}) {
        T value{};
        PopulateFromText(value, text, options).ThrowIfFailed();
        return value;
    }

    // The type-erased forms the templates above use; `object` is an object of `type` exactly.
    static JsonValue WriteValue(const TypeDescription& type, const void* object);
    static JsonReport PopulateValue(const TypeDescription& type, void* object, const JsonValue& json,
                                    const JsonReadOptions& options);
    static JsonReport TryPopulateValue(const TypeDescription& type, void* object, const JsonValue& json,
                                       const JsonReadOptions& options);
    // `all`: as TryPopulateValue, else as PopulateValue.
    static JsonReport PopulateValueFromText(const TypeDescription& type, void* object, std::string_view text,
                                            const JsonReadOptions& options, bool all);
    static std::string ValueToText(const TypeDescription& type, const void* object, int indent);

private:
    // The description of the object's dynamic type and the object as that type.
    template <class T>
    static std::pair<const TypeDescription*, void*> Dynamic(T& object) {
        using U = std::remove_const_t<T>;
        if constexpr (std::is_polymorphic_v<U>)
            return {&detail::DynamicDescription(typeid(object), TypeOf<U>()),
                    dynamic_cast<void*>(const_cast<U*>(&object))};
        else
            return {&TypeOf<U>(), const_cast<U*>(&object)};
    }
};

}  // namespace landrix
