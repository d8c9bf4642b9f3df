#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Core/Server/SupportCommandModels.h"
#include "engine/async/Task.h"

namespace landrix {

// The ids of the commands a handler executed, per list.
struct ExecutedCommandIds {
    std::vector<std::string> Global;
    std::vector<std::string> Personal;
};

// Runs `execute` on every command, the global ones first, and collects the ids of those it
// answers true for.
inline ExecutedCommandIds ExecuteEach(const AdminCommandsWrapper& commands,
                                      const std::function<bool(const CommandModel&)>& execute) {
    ExecutedCommandIds executed;
    for (const CommandModel& command : commands.GlobalCommands)
        if (execute(command)) executed.Global.push_back(command.UUID);
    for (const CommandModel& command : commands.PersonalCommands)
        if (execute(command)) executed.Personal.push_back(command.UUID);
    return executed;
}

// Executes the support commands it recognises. A command it recognises but cannot execute (a
// malformed message) is reported as executed too, after an error log, so that it is acknowledged
// and never tried again.
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual Task<ExecutedCommandIds> ApplyCommand(const AdminCommandsWrapper& commands) = 0;
};

}  // namespace landrix
