/*
 * Checks how a module hands its result to whoever waits for it, and what ModuleInstaller binds for
 * the module. Finishing a token stores the result and completes the wait, and the result is then
 * read from the token. The installer makes that token, a cancellation token and optional arguments
 * resolvable in the module's container.
 */
#include "core/Core/Modules/ModuleToken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/Modules/ModuleInstaller.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/Container.h"

namespace landrix {
namespace {

enum class LevelResult { None, Win, Lose };

class LevelToken : public ModuleToken<LevelResult> {};

struct LevelArguments {
    int LevelIndex = 0;
};

TEST(ModuleToken, AFinishedTokenCompletesAWaitAtOnce) {
    LevelToken token;
    token.Finish(LevelResult::Win);
    auto wait = token.WaitForResult();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(token.Result(), LevelResult::Win);
}

TEST(ModuleToken, ALaterFinishStoresItsResultButCompletesNothingNew) {
    LevelToken token;
    std::vector<std::string> seen;
    auto waiter = [](const LevelToken& t, std::vector<std::string>& log) -> Task<> {
        co_await t.WaitForResult();
        log.push_back(t.Result() == LevelResult::Win ? "win" : "other");
    };
    auto waiting = waiter(token, seen);
    EXPECT_TRUE(seen.empty());
    // The waiter resumes inside this call and reads Win; resumed after the next line it would find
    // Lose and log other.
    token.Finish(LevelResult::Win);
    token.Finish(LevelResult::Lose);
    EXPECT_EQ(seen, (std::vector<std::string>{"win"}));
    EXPECT_EQ(token.Result(), LevelResult::Lose);
}

TEST(ModuleInstaller, BindsTheTokenUnderBothClassesTheCancellationTokenAndTheArguments) {
    LevelToken token;
    CancellationTokenSource source;
    ModuleInstaller<LevelToken, LevelArguments> installer(token, source.Token(), LevelArguments{7});
    Container container;
    container.Install(installer);

    // Both classes must give the caller's own token, or a result finished inside the module would
    // not reach its waiter.
    EXPECT_EQ(&container.Resolve<ModuleToken<>>(), &token);
    EXPECT_EQ(&container.Resolve<LevelToken>(), &token);
    EXPECT_EQ(container.Resolve<LevelArguments>().LevelIndex, 7);
    // The injected token shares its state with the source, so a cancel after the install is still
    // seen.
    auto injected = container.Resolve<CancellationToken>();
    EXPECT_FALSE(injected.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(injected.IsCancellationRequested());
}

TEST(ModuleInstaller, WithoutArgumentsBindsNone) {
    LevelToken token;
    ModuleInstaller<LevelToken, LevelArguments> installer(token, CancellationToken::None());
    Container container;
    container.Install(installer);
    // Left-out arguments give no binding at all, rather than a default one with index 0.
    EXPECT_FALSE(container.HasBinding<LevelArguments>());
    EXPECT_TRUE(container.HasBinding<LevelToken>());
}

}  // namespace
}  // namespace landrix
