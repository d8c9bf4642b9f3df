#pragma once

// The support-command messages of the backend's game-state service: the commands waiting for the
// player and the acknowledgement of those executed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// Action names of support commands, compared exactly.
namespace AdminCommandsTypes {
inline constexpr std::string_view ADD_RESOURCE = "ADD_RESOURCE";
inline constexpr std::string_view REMOVE_RESOURCE = "REMOVE_RESOURCE";
inline constexpr std::string_view SET_STATE = "SET_STATE";
}  // namespace AdminCommandsTypes

struct CommandModel {
    std::string UUID;
    std::string Action;
    std::string Message;
};

struct AdminCommandsWrapper {
    // Commands for every player, then those for this player only; an absent list is empty.
    std::vector<CommandModel> GlobalCommands;
    std::vector<CommandModel> PersonalCommands;
    std::optional<std::string> Time;

    // Reads a messages reply. None for an empty body, and, with an error log, for a body that is
    // not a messages object. A command without a text "uuid" cannot be acknowledged and is
    // dropped with an error log; its other members of the wrong type read as empty.
    static std::optional<AdminCommandsWrapper> Parse(std::string_view reply);
};

struct CommandsExecutionResults {
    std::vector<std::string> GlobalCommandsResults;
    std::vector<std::string> PersonalCommandsResults;

    bool IsEmpty() const { return GlobalCommandsResults.empty() && PersonalCommandsResults.empty(); }
    // {"globalMessages":[...],"directAdminMessages":[...]}
    std::string ToJson() const;
};

}  // namespace landrix
