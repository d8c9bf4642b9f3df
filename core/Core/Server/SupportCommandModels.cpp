/*
 * Reads the support messages reply into two command lists and writes the ids of executed commands
 * back under the same two keys. A wrong outer shape rejects the whole reply, while a bad entry
 * costs just that entry.
 */
#include "core/Core/Server/SupportCommandModels.h"

#include "engine/app/Log.h"
#include "engine/json/Json.h"

namespace landrix {

namespace {

std::string TextOr(const JsonValue& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// False when the member is there but is no list.
bool ReadCommands(const JsonValue& reply, const char* key, std::vector<CommandModel>& commands) {
    auto list = reply.find(key);
    // A missing or null list is valid and leaves the vector empty.
    if (list == reply.end() || list->is_null()) return true;
    if (!list->is_array()) return false;
    for (const JsonValue& entry : *list) {
        // A non-object entry gets its own end(), which is never dereferenced because the test
        // below skips it.
        auto uuid = entry.is_object() ? entry.find("uuid") : entry.end();
        if (!entry.is_object() || uuid == entry.end() || !uuid->is_string()) {
            Log::Error(std::string("Support messages: a command in \"") + key + "\" has no text \"uuid\"; skipped");
            continue;
        }
        commands.push_back({uuid->get<std::string>(), TextOr(entry, "action"), TextOr(entry, "message")});
    }
    return true;
}

}  // namespace

std::optional<AdminCommandsWrapper> AdminCommandsWrapper::Parse(std::string_view reply) {
    if (reply.empty()) return std::nullopt;
    JsonValue json;
    AdminCommandsWrapper wrapper;
    // The lists are read inside the condition, so a malformed second list also discards the
    // commands already read from the first.
    if (!Json::TryParse(reply, json) || !json.is_object() || !ReadCommands(json, "globalMessages", wrapper.GlobalCommands) ||
        !ReadCommands(json, "directAdminMessages", wrapper.PersonalCommands)) {
        Log::Error("Support messages are not a messages object; no command is read");
        return std::nullopt;
    }
    // Optional: a missing or non-text time leaves Time unset and the commands still count.
    if (auto time = json.find("time"); time != json.end() && time->is_string()) wrapper.Time = time->get<std::string>();
    return wrapper;
}

std::string CommandsExecutionResults::ToJson() const {
    const JsonValue json = {{"globalMessages", GlobalCommandsResults}, {"directAdminMessages", PersonalCommandsResults}};
    return Json::Dump(json);
}

}  // namespace landrix
