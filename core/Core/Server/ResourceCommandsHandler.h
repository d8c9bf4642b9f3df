#pragma once

#include "core/Core/Server/ICommandHandler.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class CommonConfig;
class Wallet;

// Executes the support commands "ADD_RESOURCE" and "REMOVE_RESOURCE" through the wallet. The
// message names one integer currency of the configuration and a whole positive amount:
// {"Currency":"Money","Amount":50}. A removal never takes more than the balance holds. A message
// that names no such currency or amount, or a removal the balance cannot cover, is logged and
// reported as executed, so it is acknowledged and never tried again.
class ResourceCommandsHandler final : public ICommandHandler {
public:
    LANDRIX_INTERFACES(ICommandHandler);

    // The source type of the wallet changes; their source id is the command's id.
    static constexpr const char* SourceType = "support";

    void Construct(Wallet& wallet, CommonConfig& commonConfig);

    Task<ExecutedCommandIds> ApplyCommand(const AdminCommandsWrapper& commands) override;

private:
    // False when the command is not one of the two actions.
    bool Apply(const CommandModel& command);

    Wallet* _wallet = nullptr;
    CommonConfig* _config = nullptr;
};

}  // namespace landrix
