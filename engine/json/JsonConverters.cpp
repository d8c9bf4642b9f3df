/*
 * Holds the process-wide table from a type's description to its JSON converter, keyed by the
 * description's address, so a lookup must pass the same object that was registered.
 */
#include "engine/json/JsonConverters.h"

#include <stdexcept>
#include <unordered_map>

namespace landrix {
namespace {

// Built on first use, so it is ready even for a Register call made during static initialisation.
std::unordered_map<const TypeDescription*, JsonConverter>& Converters() {
    static std::unordered_map<const TypeDescription*, JsonConverter> converters;
    return converters;
}

}  // namespace

void JsonConverters::Register(const TypeDescription& type, JsonConverter converter) {
    if (!Converters().emplace(&type, std::move(converter)).second)
        throw std::logic_error("Type " + type.Name() + " already has a JSON converter");
}

const JsonConverter* JsonConverters::Find(const TypeDescription& type) {
    auto& converters = Converters();
    if (converters.empty()) return nullptr;
    auto it = converters.find(&type);
    return it != converters.end() ? &it->second : nullptr;
}

}  // namespace landrix
