/*
 * Converts between the common profile and its game-state JSON through the snapshot in _state. For
 * sending, PrepareInfoForSend copies the profile into the snapshot and Serialize writes it out.
 * For receiving, ParseInfoAfterReceive checks a document, replaces the snapshot and pushes it into
 * the profile. Support commands take that same receiving path.
 */
#include "core/Core/Server/BaseProfileServerDataModel.h"

#include <limits>
#include <stdexcept>

#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"

namespace landrix {

namespace {

// The member's value when the key is present: an integer within [minimum, maximum].
bool ReadInteger(const JsonValue& json, const char* key, std::int64_t minimum, std::int64_t maximum,
                 std::int32_t& value) {
    auto found = json.find(key);
    if (found == json.end()) return false;
    if (!found->is_number_integer())
        throw std::runtime_error(std::string("Game state: \"") + key + "\" is not an integer");
    // An unsigned number beyond the signed 64-bit range would turn negative in the conversion:
    // 18446744073709551615 would read as -1. Anything above the maximum becomes maximum + 1
    // instead, for example 2147483648 for a count, and fails the range check.
    const std::int64_t number =
        found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(maximum)
            ? maximum + 1
            : found->get<std::int64_t>();
    if (number < minimum || number > maximum)
        throw std::runtime_error(std::string("Game state: \"") + key + "\" does not fit: " + found->dump());
    value = static_cast<std::int32_t>(number);
    return true;
}

void ReadState(const JsonValue& json, const char* key, AudioState& state) {
    std::int32_t value = 0;
    // The cast is made only after the range check. TemporaryMuted is the upper bound, so a state
    // numbered above it would be refused until this limit is raised.
    if (ReadInteger(json, key, 0, static_cast<std::int32_t>(AudioState::TemporaryMuted), value))
        state = static_cast<AudioState>(value);
}

void ReadCount(const JsonValue& json, const char* key, std::int32_t& count) {
    // The result is ignored on purpose: a missing key leaves count as it was.
    ReadInteger(json, key, 0, std::numeric_limits<std::int32_t>::max(), count);
}

}  // namespace

// Has to run before Serialize, which reads only the snapshot and would otherwise write older
// values.
void BaseProfileServerDataModel::PrepareInfoForSend() {
    _state.Music = _profile->Music.Value();
    _state.Sounds = _profile->Sounds.Value();
    _state.RewardedVideoCounter = _profile->RewardedVideoCounter.Value();
    _state.InterVideoCounter = _profile->InterVideoCounter.Value();
    _state.LevelPassedCount = _profile->LevelsPassedCount.Value();
}

void BaseProfileServerDataModel::ParseInfoAfterReceive(std::string_view json) {
    JsonValue document;
    if (!Json::TryParse(json, document) || !document.is_object())
        throw std::runtime_error("Game state is not a JSON object");
    // Read whole into a copy first: a value that does not fit changes nothing.
    GameState next = _state;
    // A key missing from the document keeps the value copied from _state, so {"Sounds":1} changes
    // only Sounds in the copy.
    ReadState(document, "Music", next.Music);
    ReadState(document, "Sounds", next.Sounds);
    ReadCount(document, "RewardedVideoCounter", next.RewardedVideoCounter);
    ReadCount(document, "InterVideoCounter", next.InterVideoCounter);
    ReadCount(document, "LevelPassedCount", next.LevelPassedCount);
    _state = next;

    // The profile is written last, when nothing in the document can be refused any more.
    _profile->Music.SetValue(_state.Music);
    _profile->Sounds.SetValue(_state.Sounds);
    _profile->RewardedVideoCounter.SetValue(_state.RewardedVideoCounter);
    _profile->InterVideoCounter.SetValue(_state.InterVideoCounter);
    _profile->LevelsPassedCount.SetValue(_state.LevelPassedCount);
}

std::string BaseProfileServerDataModel::Serialize() const {
    const JsonValue document = {{"Music", static_cast<std::int32_t>(_state.Music)},
                                {"Sounds", static_cast<std::int32_t>(_state.Sounds)},
                                {"RewardedVideoCounter", _state.RewardedVideoCounter},
                                {"InterVideoCounter", _state.InterVideoCounter},
                                {"LevelPassedCount", _state.LevelPassedCount}};
    // Without a running application the document is written as it is outside the editor, with no
    // indent of 2.
    const Application* application = Application::TryMain();
    return Json::Dump(document, application && application->IsEditor() ? 2 : -1);
}

// False means only that the command has another action. A SET_STATE whose document is refused is
// logged and still returns true, so it counts as handled and the commands after it go on.
bool BaseProfileServerDataModel::ApplySetState(const CommandModel& command) {
    if (command.Action != AdminCommandsTypes::SET_STATE) return false;
    try {
        ParseInfoAfterReceive(command.Message);
    } catch (const std::runtime_error& error) {
        Log::Error("Support command " + command.UUID + " skipped: " + error.what());
    }
    return true;
}

Task<ExecutedCommandIds> BaseProfileServerDataModel::ApplyCommand(const AdminCommandsWrapper& commands) {
    // The commands run during this call, and the returned task is already complete.
    return Tasks::FromResult(ExecuteEach(commands, [this](const CommandModel& command) { return ApplySetState(command); }));
}

}  // namespace landrix
