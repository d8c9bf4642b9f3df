/*
 * Checks the handler that turns ADD_RESOURCE and REMOVE_RESOURCE commands into wallet changes.
 * Each payload names a currency and a whole, positive amount. A command with a matching action is
 * acknowledged even if it cannot be applied; it is then logged as an error and leaves the balance
 * alone.
 */
#include <gtest/gtest.h>

#include "core/Core/Server/ResourceCommandsHandler.h"
#include "engine/app/Log.h"
#include "tests/core/Core/App/Wallet/WalletRig.h"

namespace landrix {
namespace {

TEST(ResourceCommandsHandlerTest, AddsAndRemovesThroughTheWalletAndAcknowledgesWhatItCannotApply) {
    testing::WalletRig rig;
    ResourceCommandsHandler handler;
    handler.Construct(rig.wallet, rig.config);
    rig.wallet.Add(std::string_view("Money"), 10, SourceData("test", "setup"));
    // The starting 10 Money is a wallet change as well, so the records are cleared to hold only
    // what the commands do.
    rig.ClearRecords();

    AdminCommandsWrapper commands;
    commands.GlobalCommands = {{"g1", "ADD_RESOURCE", R"({"Currency":"Crystals","Amount":3})"}};
    commands.PersonalCommands = {
        {"p1", "REMOVE_RESOURCE", R"({"Currency":"Money","Amount":4})"},
        // More than the balance holds: nothing is removed.
        {"p2", "REMOVE_RESOURCE", R"({"Currency":"Money","Amount":100})"},
        {"p3", "ADD_RESOURCE", R"({"Currency":"Boost","Amount":3})"},
        {"p4", "ADD_RESOURCE", R"({"Currency":"Nothing","Amount":3})"},
        {"p5", "ADD_RESOURCE", R"({"Currency":"Money","Amount":-3})"},
        {"p6", "ADD_RESOURCE", R"({"Currency":"Money","Amount":2.5})"},
        {"p7", "ADD_RESOURCE", R"({"Currency":"Money","Amount":2147483648})"},
        {"p8", "ADD_RESOURCE", "not json"},
        {"p9", "SET_STATE", "{}"},
        {"p10", "add_resource", R"({"Currency":"Money","Amount":1})"},
    };
    LogCapture log;
    Task<ExecutedCommandIds> applying = handler.ApplyCommand(commands);
    ASSERT_TRUE(applying.IsCompleted());
    const ExecutedCommandIds executed = applying.GetResult();
    EXPECT_EQ(executed.Global, (std::vector<std::string>{"g1"}));
    // p9 has another action and p10 is in lower case, so neither is acknowledged.
    EXPECT_EQ(executed.Personal, (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
    EXPECT_EQ(rig.Balance("Crystals"), 3);
    // 10 minus the 4 of p1. The removal of 100 in p2 is refused as a whole and does not empty the
    // balance.
    EXPECT_EQ(rig.Balance("Money"), 6);
    // Each record shows the change, the balance after it and the source, which carries the
    // command's id. Only the two applied commands appear.
    EXPECT_EQ(rig.batches, (std::vector<std::string>{"Crystals+3=3 <- support/g1/-", "Money-4=6 <- support/p1/-"}));
    for (const char* id : {"p2", "p3", "p4", "p5", "p6", "p7", "p8"}) EXPECT_TRUE(log.Contains(LogType::Error, id)) << id;
}

}  // namespace
}  // namespace landrix
