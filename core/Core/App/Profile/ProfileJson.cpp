/*
 * Converts a profile section to file text and fills a live section from such text, guided by the
 * registered type descriptions. Writing builds the complete JSON object first and then regroups
 * its keys.
 */
#include "core/Core/App/Profile/ProfileJson.h"

#include <stdexcept>
#include <utility>

#include "engine/json/Json.h"
#include "engine/meta/TypeRegistry.h"

namespace landrix {
namespace {

constexpr int Indentation = 2;

const JsonReadOptions& ReadOptions() {
    static const JsonReadOptions options{.Strict = false, .Objects = ObjectCreation::Reuse};
    return options;
}

}  // namespace

std::string ProfileJson::ToText(const ProfileSection& section, bool indented) {
    const TypeDescription* type = TypeRegistry::Find(typeid(section));
    if (!type) throw std::logic_error("The profile section " + section.Name() + " has no description");
    JsonValue written = Json::Write(section);
    JsonValue ordered = JsonValue::object();
    auto& members = ordered.get_ref<JsonValue::object_t&>();
    // The first pass takes public members and keys without a description, the second takes the
    // rest. Each key matches exactly one pass, so moving its value out is fine, and the order
    // within a group stays as written.
    for (const bool publicPass : {true, false}) {
        for (auto& [key, value] : written.items()) {
            const MemberDescription* member = type->FindSerializedMember(key);
            if ((member == nullptr || member->IsGetterPublic()) == publicPass) members.emplace_back(key, std::move(value));
        }
    }
    return Json::Dump(ordered, indented ? Indentation : -1);
}

JsonReport ProfileJson::Populate(ProfileSection& section, std::string_view text) {
    return Json::PopulateFromText(section, text, ReadOptions());
}

}  // namespace landrix
