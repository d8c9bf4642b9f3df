/*
 * Keeps a list of command handlers per container and passes incoming commands through them. Module
 * load and unload events add and drop entries, and the root container is read once at
 * initialisation. Applying commands first takes out those the profile remembers, then awaits the
 * distinct handlers in turn, saving what each executed before the next one starts. The caller's
 * command lists are edited in place, so what remains in them afterwards was executed by nobody.
 */
#include "core/Core/Server/CommandsHandler.h"

#include <algorithm>
#include <exception>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "engine/di/Container.h"

namespace landrix {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Moves the commands executed in an earlier run out of `commands` into `acknowledged`.
void TakeRemembered(std::vector<CommandModel>& commands, const std::vector<std::string>& remembered,
                    std::vector<std::string>& acknowledged) {
    // The ids are collected before the erase, while the commands still exist. Every copy of a
    // remembered id is taken out.
    for (const auto& command : commands)
        if (Contains(remembered, command.UUID)) acknowledged.push_back(command.UUID);
    std::erase_if(commands, [&](const CommandModel& command) { return Contains(remembered, command.UUID); });
}

// Drops one match per call, as ExecuteEach reports an id once for each command it ran. An id that
// is not in the list changes nothing.
void RemoveFirst(std::vector<CommandModel>& commands, const std::string& id) {
    auto found = std::find_if(commands.begin(), commands.end(), [&](const CommandModel& c) { return c.UUID == id; });
    if (found != commands.end()) commands.erase(found);
}

void Append(std::vector<std::string>& remembered, const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (!Contains(remembered, id)) remembered.push_back(id);
    // New ids go to the back, so the front holds the oldest: 250 remembered ids plus 10 new ones
    // make 260, and the first 4 are erased.
    if (remembered.size() > CommandsHandler::MaxRememberedCommands)
        remembered.erase(remembered.begin(),
                         remembered.begin() + static_cast<std::ptrdiff_t>(remembered.size() -
                                                                          CommandsHandler::MaxRememberedCommands));
}

}  // namespace

void CommandsHandler::Construct(Container& container, IModuleHistory& moduleHistory, CommonProfile& commonProfile) {
    _container = &container;
    _moduleHistory = &moduleHistory;
    _profile = &commonProfile;
}

void CommandsHandler::Initialize() {
    _loaded = _moduleHistory->OnModuleLoaded().Subscribe([this](Container& module) { FindHandlersInContainer(module); });
    _unloaded =
        _moduleHistory->OnModuleUnloaded().Subscribe([this](Container& module) { RemoveContainerHandlers(module); });
    FindHandlersInContainer(*_container);
}

// The subscriptions end before the list is cleared, so that no module event can fill it again.
void CommandsHandler::Dispose() {
    _loaded.Dispose();
    _unloaded.Dispose();
    _handlers.clear();
}

void CommandsHandler::FindHandlersInContainer(Container& container) {
    std::vector<ICommandHandler*> handlers = container.ResolveAll<ICommandHandler>();
    for (auto& [owner, found] : _handlers)
        if (owner == &container) {
            // Replacing in place keeps the container's position, and with it the order in which
            // handlers run.
            found = std::move(handlers);
            return;
        }
    _handlers.emplace_back(&container, std::move(handlers));
}

void CommandsHandler::RemoveContainerHandlers(Container& container) {
    std::erase_if(_handlers, [&](const auto& entry) { return entry.first == &container; });
}

// A handler of a parent container is listed under each child that resolves it too. The first
// occurrence decides its place; a linear search keeps that order, which a sorted set of pointers
// would lose.
std::vector<ICommandHandler*> CommandsHandler::DistinctHandlers() const {
    std::vector<ICommandHandler*> distinct;
    for (const auto& [owner, handlers] : _handlers)
        for (ICommandHandler* handler : handlers)
            if (std::find(distinct.begin(), distinct.end(), handler) == distinct.end()) distinct.push_back(handler);
    return distinct;
}

void CommandsHandler::Remember(const ExecutedCommandIds& executed) {
    if (executed.Global.empty() && executed.Personal.empty()) return;
    Append(_profile->AppliedGlobalCommands, executed.Global);
    Append(_profile->AppliedPersonalCommands, executed.Personal);
    // Written at once: a command applied but not remembered on disk would be applied again.
    _profile->Save();
}

Task<CommandsExecutionResults> CommandsHandler::ApplyCommand(AdminCommandsWrapper& commands) {
    CommandsExecutionResults results;
    TakeRemembered(commands.GlobalCommands, _profile->AppliedGlobalCommands, results.GlobalCommandsResults);
    TakeRemembered(commands.PersonalCommands, _profile->AppliedPersonalCommands, results.PersonalCommandsResults);

    // The loop walks a separate list, so a module event during an await cannot invalidate the
    // iteration. Handlers loaded meanwhile take part from the next call on.
    for (ICommandHandler* handler : DistinctHandlers()) {
        ExecutedCommandIds executed = co_await handler->ApplyCommand(commands);
        // Saved after each handler rather than at the end: if a later handler faults, the commands
        // already executed stay remembered.
        Remember(executed);
        for (const auto& id : executed.Global) {
            results.GlobalCommandsResults.push_back(id);
            RemoveFirst(commands.GlobalCommands, id);
        }
        for (const auto& id : executed.Personal) {
            results.PersonalCommandsResults.push_back(id);
            RemoveFirst(commands.PersonalCommands, id);
        }
    }
    co_return results;
}

}  // namespace landrix
