#pragma once

// Runs the support commands through every command handler of the loaded containers: the root
// container's, and each module's while it is loaded. Handlers run one after another, each once
// however many containers resolve it; a later handler sees only the commands no earlier one
// executed.
//
// An executed command's id is remembered in the common profile, so a command the backend delivers
// again (its acknowledgement was lost) is acknowledged again without being applied twice.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/Core/Server/ICommandHandler.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class CommonProfile;
class Container;
class IModuleHistory;

class CommandsHandler final : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    // The most ids of each list the profile keeps; the oldest are forgotten first.
    static constexpr std::size_t MaxRememberedCommands = 256;

    void Construct(Container& container, IModuleHistory& moduleHistory, CommonProfile& commonProfile);

    void Initialize() override;
    void Dispose() override;

    // Executes what the handlers recognise and removes the executed commands from `commands`.
    // Answers the ids to acknowledge: those executed now and those executed in an earlier run.
    Task<CommandsExecutionResults> ApplyCommand(AdminCommandsWrapper& commands);

    // Stores every handler the container resolves (with its parents'), replacing an earlier entry.
    void FindHandlersInContainer(Container& container);
    void RemoveContainerHandlers(Container& container);

private:
    std::vector<ICommandHandler*> DistinctHandlers() const;
    void Remember(const ExecutedCommandIds& executed);

    Container* _container = nullptr;
    IModuleHistory* _moduleHistory = nullptr;
    CommonProfile* _profile = nullptr;
    std::vector<std::pair<Container*, std::vector<ICommandHandler*>>> _handlers;
    Subscription _loaded;
    Subscription _unloaded;
};

}  // namespace landrix
