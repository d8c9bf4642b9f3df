/*
 * Checks how admin commands are handed from one handler to the next and how executed ids are
 * remembered in the profile. A command list goes through the handlers found in the root container
 * and in the loaded modules; each takes out what it executed, and the ids are collected as the
 * acknowledgement. The profile keeps the ids across runs, separately for global and personal
 * commands, so a repeated command is acknowledged without reaching a handler.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/Server/CommandsHandler.h"
#include "engine/di/Container.h"

namespace landrix {
namespace {

// Executes every command of its action and records what it was shown.
class ActionHandler final : public ICommandHandler {
public:
    LANDRIX_INTERFACES(ICommandHandler);
    explicit ActionHandler(std::string action = "") : _action(std::move(action)) {}

    // Records every command it is given, global ones first, but reports only those whose action
    // matches exactly. It never suspends, so its task is finished as soon as it is returned.
    Task<ExecutedCommandIds> ApplyCommand(const AdminCommandsWrapper& commands) override {
        ExecutedCommandIds executed;
        for (const auto& command : commands.GlobalCommands) {
            seen.push_back(command.UUID);
            if (command.Action == _action) executed.Global.push_back(command.UUID);
        }
        for (const auto& command : commands.PersonalCommands) {
            seen.push_back(command.UUID);
            if (command.Action == _action) executed.Personal.push_back(command.UUID);
        }
        co_return executed;
    }

    std::vector<std::string> seen;

private:
    std::string _action;
};

// Builds the wrapper as a named object for the tests, because applying takes it by reference and
// removes the executed commands from it.
AdminCommandsWrapper Commands(std::vector<CommandModel> global, std::vector<CommandModel> personal) {
    AdminCommandsWrapper wrapper;
    wrapper.GlobalCommands = std::move(global);
    wrapper.PersonalCommands = std::move(personal);
    return wrapper;
}

class CommandsHandlerTest : public ::testing::Test {
protected:
    CommandsHandlerTest() {
        // The handler is bound as an existing object, so the test can read its record of seen
        // commands directly. Binding comes before Construct and Initialize, so the root already
        // holds it when the command handler starts.
        root.Bind<ActionHandler>().To<ICommandHandler>().FromInstance(setState);
        handler.Construct(root, history, profile);
        handler.Initialize();
    }
    ~CommandsHandlerTest() override { handler.Dispose(); }

    // No frame loop runs here, so the task has to be complete at once. The caller's wrapper is
    // changed: what remains in it afterwards is what no handler executed.
    CommandsExecutionResults Apply(AdminCommandsWrapper& commands) {
        Task<CommandsExecutionResults> applying = handler.ApplyCommand(commands);
        EXPECT_TRUE(applying.IsCompleted());
        return applying.GetResult();
    }

    Container root;
    ModuleHistory history;
    CommonProfile profile;
    ActionHandler setState{"SET_STATE"};
    CommandsHandler handler;
};

TEST_F(CommandsHandlerTest, HandlersOfLoadedModulesRunOnceEachAndSeeOnlyWhatIsLeft) {
    // The module container is a child of the root, so resolving handlers through it also finds the
    // root's one.
    Container module(&root);
    ActionHandler addResource("ADD_RESOURCE");
    module.Bind<ActionHandler>().To<ICommandHandler>().FromInstance(addResource);
    history.SendModuleLoaded(module);

    // The same id in both lists is removed only from the list it was executed in.
    auto commands = Commands({{"same", "SET_STATE", "{}"}, {"a", "ADD_RESOURCE", ""}},
                             {{"same", "ADD_RESOURCE", ""}, {"x", "OTHER", ""}});
    const CommandsExecutionResults results = Apply(commands);
    EXPECT_EQ(results.GlobalCommandsResults, (std::vector<std::string>{"same", "a"}));
    EXPECT_EQ(results.PersonalCommandsResults, (std::vector<std::string>{"same"}));
    // The root's handler runs once although the module resolves it too.
    EXPECT_EQ(setState.seen, (std::vector<std::string>{"same", "a", "same", "x"}));
    EXPECT_EQ(addResource.seen, (std::vector<std::string>{"a", "same", "x"}));
    ASSERT_EQ(commands.PersonalCommands.size(), 1u);
    EXPECT_EQ(commands.PersonalCommands[0].UUID, "x");
    EXPECT_EQ(results.ToJson(), R"({"globalMessages":["same","a"],"directAdminMessages":["same"]})");

    history.SendModuleUnloaded(module);
    addResource.seen.clear();
    // With the module unloaded nothing handles ADD_RESOURCE any more, so the command is neither
    // executed nor acknowledged.
    auto later = Commands({{"b", "ADD_RESOURCE", ""}}, {});
    EXPECT_TRUE(Apply(later).IsEmpty());
    EXPECT_TRUE(addResource.seen.empty());
}

TEST_F(CommandsHandlerTest, ACommandExecutedInAnEarlierRunIsAcknowledgedAgainButNotExecuted) {
    int saves = 0;
    // Counts save requests, since remembered ids that stay in memory only would be lost at the
    // next start.
    auto saving = profile.OnSaveRequested().Subscribe([&](ProfileSection*) { ++saves; });
    auto first = Commands({{"g", "SET_STATE", "{}"}}, {{"p", "SET_STATE", "{}"}});
    Apply(first);
    EXPECT_EQ(profile.AppliedGlobalCommands, (std::vector<std::string>{"g"}));
    EXPECT_EQ(profile.AppliedPersonalCommands, (std::vector<std::string>{"p"}));
    EXPECT_GE(saves, 1) << "the applied ids must reach the file before the next start";

    setState.seen.clear();
    // The id of a global command says nothing about a personal one of the same id.
    auto again = Commands({{"g", "SET_STATE", "{}"}}, {{"p", "SET_STATE", "{}"}, {"g", "SET_STATE", "{}"}});
    const CommandsExecutionResults results = Apply(again);
    EXPECT_EQ(results.GlobalCommandsResults, (std::vector<std::string>{"g"}));
    EXPECT_EQ(results.PersonalCommandsResults, (std::vector<std::string>{"p", "g"}));
    // Of three commands only the personal "g" reaches the handler. The global "g" and the personal
    // "p" are already in their own lists and are acknowledged from there.
    EXPECT_EQ(setState.seen, (std::vector<std::string>{"g"}));
}

TEST_F(CommandsHandlerTest, RemembersOnlyTheNewestIds) {
    // Five ids more than the limit are applied one at a time, so the oldest five, id0 to id4, drop
    // out and id5 becomes the front of the list.
    for (std::size_t i = 0; i < CommandsHandler::MaxRememberedCommands + 5; ++i) {
        auto commands = Commands({}, {{"id" + std::to_string(i), "SET_STATE", "{}"}});
        Apply(commands);
    }
    ASSERT_EQ(profile.AppliedPersonalCommands.size(), CommandsHandler::MaxRememberedCommands);
    EXPECT_EQ(profile.AppliedPersonalCommands.front(), "id5");
}

}  // namespace
}  // namespace landrix
