#pragma once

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

// Executes the support commands it recognises. A command it recognises but cannot execute (a
// malformed message) is reported as executed too, after an error log, so that it is acknowledged
// and never tried again.
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual Task<ExecutedCommandIds> ApplyCommand(const AdminCommandsWrapper& commands) = 0;
};

}  // namespace landrix
