#pragma once

#include <functional>
#include <type_traits>

#include "engine/json/JsonValue.h"
#include "engine/meta/TypeOf.h"

namespace landrix {

// How one type is read and written when its own JSON form is not member by member (decimals,
// catalog references, dates): the converter wins over the type's description.
struct JsonConverter {
    std::function<JsonValue(const void* value)> Write;
    // Reads into the existing value; throws (JsonError or any std::exception) on bad data and then
    // leaves the value as it was. The reader adds the path to the message.
    std::function<void(const JsonValue& json, void* value)> Read;
};

// The converters of the run, registered with the layer's types before any JSON is read.
class JsonConverters {
public:
    // write: JsonValue(const T&); read: void(const JsonValue&, T&).
    template <class T, class W, class R>
    static void Register(W write, R read) {
        static_assert(std::is_invocable_r_v<JsonValue, W, const T&>, "write: JsonValue(const T&)");
        static_assert(std::is_invocable_v<R, const JsonValue&, T&>, "read: void(const JsonValue&, T&)");
        Register(TypeOf<T>(),
                 {[write](const void* value) { return write(*static_cast<const T*>(value)); },
                  [read](const JsonValue& json, void* value) { read(json, *static_cast<T*>(value)); }});
    }
    static void Register(const TypeDescription& type, JsonConverter converter);
    static const JsonConverter* Find(const TypeDescription& type);
};

}  // namespace landrix
