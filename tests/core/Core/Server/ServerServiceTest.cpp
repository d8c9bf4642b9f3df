/*
 * Runs the game's start-up against a local backend and counts requests per endpoint to check
 * registration, token renewal and the upload of the device profile. What one run leaves in the
 * profile, its tokens and the version last uploaded, decides which requests the next run makes.
 * The backend's counters add up over a whole test, so expectations are either running totals or
 * differences from a count taken beforehand. Failures are provoked by scripting replies for an
 * endpoint before the call that meets them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Core/Server/OauthStrategy.h"
#include "core/Core/Server/PermanentAndVolatileStrategy.h"
#include "core/Core/Server/RefreshTokenStrategy.h"
#include "engine/async/WhenAll.h"
#include "tests/core/Core/Server/ServerRunFixture.h"

namespace landrix {
namespace {

using testing::GameRun;

class ServerServiceTest : public testing::ServerRunTest {};

TEST_F(ServerServiceTest, FirstRunRegistersExchangesAndPostsTheDeviceProfileThenLaterRunsOnlyRefresh) {
    {
        // The inner block destroys the run before the counts are read, so requests still under way
        // at the end of the start-up are counted too.
        GameRun first(env, sections, profile);
        ASSERT_EQ(first.Start(), ServiceState::Ready);
    }
    EXPECT_EQ(env.backend.RequestCount("registry"), 1);
    EXPECT_EQ(env.backend.RequestCount("oauth"), 1);
    EXPECT_EQ(env.backend.RequestCount("refresh"), 0);
    EXPECT_EQ(env.backend.RequestCount("profile"), 1);
    // Stops the test on a missing value, since the lines below dereference these optionals.
    ASSERT_TRUE(profile.ServerUserId && profile.AccessToken && profile.RefreshToken);
    EXPECT_TRUE(profile.IsPermanentSent);
    EXPECT_EQ(profile.VolatileSendVersion, std::optional<std::string>("1.0"));
    EXPECT_EQ(env.backend.LastAuthorization("profile"), "Bearer " + *profile.AccessToken);

    // An ordered parse keeps the keys as they were sent; the default json type would sort them and
    // hide a change of order.
    const auto body = nlohmann::ordered_json::parse(env.backend.LastBody("profile"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"payer_type", "payer_status", "game_language", "level", "version_code",
                                              "os_version", "app_version", "info"}));
    // The key version_code carries the device's AppVersion, and app_version its VersionCode as
    // text.
    EXPECT_EQ(body["version_code"], "1.2.3");
    EXPECT_EQ(body["app_version"], "10203");
    // Cut before the bracket of "Android 14 (build 1)"; the space ahead of it stays.
    EXPECT_EQ(body["os_version"], "Android 14 ");
    EXPECT_EQ(body["info"].size(), 14u);
    // The model "Pixel 7" is split at its space into brand and model.
    EXPECT_EQ(body["info"]["device_brand"], "Pixel");
    EXPECT_EQ(body["info"]["device_model"], "7");
    EXPECT_EQ(body["info"]["platform"], "Android");

    const std::string firstAccess = *profile.AccessToken;
    {
        GameRun later(env, sections, profile);
        ASSERT_EQ(later.Start(), ServiceState::Ready);
    }
    EXPECT_EQ(env.backend.RequestCount("registry"), 1);
    EXPECT_EQ(env.backend.RequestCount("refresh"), 1);
    EXPECT_EQ(env.backend.RequestCount("profile"), 1);
    EXPECT_NE(*profile.AccessToken, firstAccess);

    // The last upload recorded 1.0, so a profile at 1.1 is due again: one upload from the first
    // run plus this one makes 2.
    profile.Version = "1.1";
    {
        GameRun updated(env, sections, profile);
        ASSERT_EQ(updated.Start(), ServiceState::Ready);
    }
    EXPECT_EQ(env.backend.RequestCount("profile"), 2);
    EXPECT_EQ(profile.VolatileSendVersion, std::optional<std::string>("1.1"));
}

TEST_F(ServerServiceTest, AnExpiredTokenIsRefreshedOnceForThreeConcurrentCallers) {
    GameRun run(env, sections, profile);
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    // The backend's clock moves, not the client's, so the client still sends its old token and
    // learns of the expiry from the refusal.
    env.backend.AdvanceClock(2 * 3600);
    const int refreshesBefore = env.backend.RequestCount("refresh");
    const int uploadsBefore = env.backend.RequestCount("profile");

    PermanentAndVolatileStrategy& step = *run.server.DeviceProfileStep();
    // All three calls are made before the loop runs, so they are refused together and must share
    // one refresh instead of starting three.
    std::vector<Task<>> callers{step.SendVolatileProfile(), step.SendVolatileProfile(), step.SendVolatileProfile()};
    Task<> all = WhenAll(callers);
    ASSERT_TRUE(env.RunUntilDone(all));
    EXPECT_EQ(env.backend.RequestCount("refresh") - refreshesBefore, 1);
    // Each caller: the refused upload and its repeat with the renewed token.
    EXPECT_EQ(env.backend.RequestCount("profile") - uploadsBefore, 6);
    EXPECT_EQ(env.backend.LastAuthorization("profile"), "Bearer " + *profile.AccessToken);
    EXPECT_TRUE(run.crashes.reports.empty());
}

TEST_F(ServerServiceTest, RepeatedRefusalsEndWithinTheirSharedBounds) {
    GameRun run(env, sections, profile);
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    PermanentAndVolatileStrategy& step = *run.server.DeviceProfileStep();

    // A 401 storm: the upload and at most three repeats, each after a refresh.
    env.backend.Script("profile", {401, "{}"}, 10);
    int uploads = env.backend.RequestCount("profile");
    const int refreshes = env.backend.RequestCount("refresh");
    // Ten scripted refusals outnumber the 1 + 3 = 4 uploads, so it is the client's own limit that
    // ends the storm.
    Task<> storm = step.SendVolatileProfile();
    ASSERT_TRUE(env.RunUntilDone(storm));
    EXPECT_EQ(env.backend.RequestCount("profile") - uploads, 1 + BaseStrategy::MaxUnauthorizedRepeats);
    EXPECT_EQ(env.backend.RequestCount("refresh") - refreshes, BaseStrategy::MaxUnauthorizedRepeats);

    // A refresh the backend keeps failing: five attempts in all, then every waiting caller fails.
    env.backend.Script("refresh", {500, "oops"}, 20);
    const int refreshesBeforeFailure = env.backend.RequestCount("refresh");
    // The waiting callers share one series of attempts: 5 requests in total, not 3 x 5 = 15.
    std::vector<Task<>> callers{run.server.RefreshToken(), run.server.RefreshToken(), run.server.RefreshToken()};
    Task<> all = WhenAll(callers);
    ASSERT_TRUE(env.RunUntilDone(all, 10.0));
    EXPECT_EQ(env.backend.RequestCount("refresh") - refreshesBeforeFailure, RefreshTokenStrategy::MaxAttempts);
    for (const Task<>& caller : callers) EXPECT_THROW(caller.GetResult(), TokenRefreshFailed);

    // A 401 whose refresh fails is not repeated: the failure ends the upload (reported, not raised).
    env.backend.Script("profile", {401, "{}"}, 1);
    uploads = env.backend.RequestCount("profile");
    // Five of the twenty scripted refresh failures are used up, so the refresh after this 401
    // fails as well.
    Task<> refused = step.SendVolatileProfile();
    ASSERT_TRUE(env.RunUntilDone(refused, 10.0));
    EXPECT_EQ(env.backend.RequestCount("profile") - uploads, 1);
    EXPECT_FALSE(run.crashes.reports.empty());
}

TEST_F(ServerServiceTest, ABackendThatFailsEndsTheServiceFailedWithinItsBounds) {
    struct Case {
        const char* name;
        std::function<void(backend::LocalBackend&)> script;
    };
    const std::vector<Case> cases = {
        {"refused registration", [](backend::LocalBackend& b) { b.Script("registry", {500, "down"}); }},
        {"garbage registration reply", [](backend::LocalBackend& b) { b.Script("registry", {200, "<html>"}); }},
        {"registration reply without auth",
         [](backend::LocalBackend& b) { b.Script("registry", {200, R"({"user":"u1"})", "application/json"}); }},
        {"hung registration", [](backend::LocalBackend& b) { b.Script("registry", backend::ScriptedReply::Hanging()); }},
        {"huge registration reply",
         [](backend::LocalBackend& b) { b.Script("registry", {200, std::string(2u << 20, ' ')}); }},
        {"expires_in not an integer",
         [](backend::LocalBackend& b) {
             // The reply is valid JSON with both tokens present, so only the type of expires_in
             // can fail the start-up.
             b.Script("oauth", {200, R"({"access_token":"a","refresh_token":"r","expires_in":"soon"})"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case has no tokens, so the run has to register and meets the
        // scripted reply; a profile kept from an earlier successful start would only refresh.
        CommonProfile fresh;
        fresh.UserId = "device-1";
        fresh.Version = "1.0";
        c.script(env.backend);
        GameRun run(env, sections, fresh);
        EXPECT_EQ(run.Start(), ServiceState::Failed);
        EXPECT_FALSE(fresh.IsPermanentSent);
    }
}

TEST_F(ServerServiceTest, TokensNeverLeaveForAHostileUserIdOrAnAddressInClear) {
    {
        GameRun first(env, sections, profile);
        ASSERT_EQ(first.Start(), ServiceState::Ready);
    }
    const int uploads = env.backend.RequestCount("profile");
    for (const char* hostile : {"..", "../x", "//evil.example/"}) {
        SCOPED_TRACE(hostile);
        profile.ServerUserId = hostile;
        // A new version makes an upload due; without it the count below would stay the same
        // whatever the user id.
        profile.Version = std::string("v") + hostile;
        GameRun run(env, sections, profile);
        run.Start();
        EXPECT_EQ(env.backend.RequestCount("profile"), uploads);
        ASSERT_FALSE(run.crashes.reports.empty());
        EXPECT_EQ(run.crashes.reports.back().find(*profile.AccessToken), std::string::npos);
    }

    CommonProfile fresh;
    fresh.UserId = "device-1";
    config.DebugAuthAddress = "http://auth.example/";
    const int registrations = env.backend.RequestCount("registry");
    GameRun clear(env, sections, fresh);
    EXPECT_EQ(clear.Start(), ServiceState::Failed);
    EXPECT_EQ(env.backend.RequestCount("registry"), registrations);
}

TEST(OauthStrategyTest, DigestCoversTheAsciiOfDeviceIdAndAuthToken) {
    EXPECT_EQ(OauthStrategy::CalculateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(OauthStrategy::CalculateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII is one "?", whatever its UTF-8 length.
    EXPECT_EQ(OauthStrategy::CalculateMD5("d\xC3\xA9"), OauthStrategy::CalculateMD5("d?"));
    EXPECT_EQ(OauthStrategy::CalculateMD5("\xF0\x9F\x98\x80"), OauthStrategy::CalculateMD5("?"));
}

}  // namespace
}  // namespace landrix
