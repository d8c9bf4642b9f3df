/*
 * Runs whole game starts against a local backend and checks what passes between the two:
 * configuration, admin commands, server time, profile uploads and events. Each GameRun is one
 * start over the fixture's sections and profile, so a second one shows what was kept from the
 * first. Replies are scripted per route, and request counts and bodies on the backend show what
 * was really sent. Requests may still be under way when a start ends, so tests turn frames until
 * the expected count is reached.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/Server/ProfileStrategy.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "tests/core/Core/Server/ServerRunFixture.h"

namespace landrix {
namespace {

using testing::GameRun;

class ServerDataTest : public testing::ServerRunTest {
protected:
    // Settled frames until `done` holds, bounded in real time.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
        // The limit is in real time because the backend answers over real connections, at its own
        // pace and not in step with frames. A steady clock is not moved by changes to the system
        // time.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limitSeconds)
                return false;
            env.FrameSettled();
        }
        return true;
    }

    // Reads the cache file itself, so a test sees what was written and not what the section holds
    // in memory.
    std::string CachedText(const ConfigSection& section) {
        return Files::ReadAllText(ConfigHelper::CacheFilePath(section));
    }
};

TEST_F(ServerDataTest, APushedConfigurationChangesItsSectionsAndTheirCacheOnceForItsHash) {
    // Two currencies are set first, so the single Gems entry afterwards proves that the list was
    // replaced and not merged.
    config.Currencies = {std::make_shared<CurrencySettings>("Money"), std::make_shared<CurrencySettings>("Crystals")};
    // A section name the game does not know is passed over and does not stop the others from being
    // applied.
    const std::string hash = env.backend.PushConfiguration(
        {{"Common", R"({"SpinnerMaxTime":9,"EnergyConfig":{"MaxValue":20},"Currencies":[{"Name":"Gems"}]})"},
         {"Unknown", R"({"SpinnerMaxTime":1})"}});
    {
        // The braces end this run before the next one starts on the same sections and profile.
        GameRun run(env, sections, profile);
        ASSERT_EQ(run.Start(), ServiceState::Ready);
    }
    EXPECT_EQ(config.SpinnerMaxTime, 9);
    // Nested records are read in place; lists hold exactly what the text lists.
    EXPECT_EQ(config.EnergyConfig.MaxValue, 20);
    // The pushed text names only MaxValue, so the neighbouring field of the nested record keeps
    // its value.
    EXPECT_EQ(config.EnergyConfig.SecondsToRestoreSingleEnergy, 60);
    ASSERT_EQ(config.Currencies.size(), 1u);
    EXPECT_EQ(config.Currencies[0]->Name, "Gems");
    EXPECT_EQ(nlohmann::json::parse(CachedText(config))["SpinnerMaxTime"], 9);
    // Every section is rewritten, changed or not.
    EXPECT_EQ(nlohmann::json::parse(CachedText(sections.social))["GdprDelay"], 0.5);
    EXPECT_EQ(profile.LastDownloadedConfigsHash, std::optional<std::string>(hash));
    EXPECT_EQ(env.backend.RequestCount("config"), 1);

    // A value changed by hand shows whether the next start applies the configuration again: the 9
    // would come back, whether from the server or the cache.
    config.SpinnerMaxTime = 4;
    {
        GameRun later(env, sections, profile);
        ASSERT_EQ(later.Start(), ServiceState::Ready);
    }
    // Each start asks for the hash, but the configuration itself was downloaded only once because
    // the stored hash still matches.
    EXPECT_EQ(env.backend.RequestCount("config-hash"), 2);
    EXPECT_EQ(env.backend.RequestCount("config"), 1);
    EXPECT_EQ(config.SpinnerMaxTime, 4);
}

TEST_F(ServerDataTest, ABadSectionKeepsItsValuesWhileTheOthersApplyAndIsNotFetchedAgain) {
    struct Case {
        const char* name;
        std::string common;
    };
    // Each text also holds a valid RecheckReachabilitySec of 8. The value must stay 3, so one bad
    // entry rejects the whole section, even when the good one was read first.
    const std::vector<Case> cases = {
        {"a value of the wrong type", R"({"SpinnerMaxTime":"soon","RecheckReachabilitySec":8})"},
        {"a type named", R"({"RecheckReachabilitySec":8,"Currencies":[{"$type":"CurrencySettings","Name":"x"}]})"},
        {"an address in clear", R"({"RecheckReachabilitySec":8,"ReleaseAuthAddress":"http://auth.example/"})"},
        {"an address to a path", R"({"RecheckReachabilitySec":8,"DebugConfigAddress":"https://c.example/x"})"},
        {"a project tag that climbs", R"({"RecheckReachabilitySec":8,"ServerProjectName":".."})"},
        {"not JSON", R"({"RecheckReachabilitySec":8)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The delay grows with each case, so a social section left over from the case before
        // cannot pass for a newly applied one.
        const float delay = sections.social.GdprDelay + 1.0f;
        const nlohmann::json social = {{"GdprDelay", delay}};
        const std::string hash = env.backend.PushConfiguration({{"Common", c.common}, {"Social", social.dump()}});
        const int downloads = env.backend.RequestCount("config");
        LogCapture log;
        {
            GameRun run(env, sections, profile);
            ASSERT_EQ(run.Start(), ServiceState::Ready);
        }
        EXPECT_EQ(config.RecheckReachabilitySec, 3);
        EXPECT_EQ(config.SpinnerMaxTime, 4);
        EXPECT_EQ(config.ServerProjectName, "Velmo");
        EXPECT_TRUE(log.Contains(LogType::Error, "Common"));
        EXPECT_EQ(sections.social.GdprDelay, delay);
        // The hash is stored although one section failed. That is why the second start below
        // downloads nothing, and the count rises by one for both starts together.
        EXPECT_EQ(profile.LastDownloadedConfigsHash, std::optional<std::string>(hash));
        {
            GameRun next(env, sections, profile);
            ASSERT_EQ(next.Start(), ServiceState::Ready);
        }
        EXPECT_EQ(env.backend.RequestCount("config") - downloads, 1);
    }
}

TEST_F(ServerDataTest, AConfigurationReplyThatIsNoMessageChangesNothingAndIsFetchedAgain) {
    // A stored hash that does not match the server's makes each start try the download. It has to
    // stay "old", or the next start would take the configuration as already received.
    profile.LastDownloadedConfigsHash = "old";
    for (const char* reply : {"", "[]", R"({"configHash":"h"})", R"({"settings":"Common"})"}) {
        SCOPED_TRACE(reply);
        env.backend.Script("config", {200, reply, "application/json"});
        GameRun run(env, sections, profile);
        EXPECT_EQ(run.Start(), ServiceState::Ready);
        EXPECT_EQ(profile.LastDownloadedConfigsHash, std::optional<std::string>("old"));
    }
}

TEST_F(ServerDataTest, SetStateIsAppliedOnceEvenWhenItsAcknowledgementFails) {
    {
        // The first start only registers the player, so that the profile has the server's user id
        // to address a command to.
        GameRun first(env, sections, profile);
        ASSERT_EQ(first.Start(), ServiceState::Ready);
    }
    const std::string user = *profile.ServerUserId;
    const std::string direct = env.backend.PushCommand(user, "SET_STATE", R"({"LevelPassedCount":5,"Music":1})");
    const std::string global = env.backend.PushCommand(std::nullopt, "ADD_RESOURCE", R"({"Money":1})");
    // The acknowledgement fails, so the backend keeps the command and will deliver it again.
    env.backend.Script("message-ack", {500, "down"});
    {
        GameRun run(env, sections, profile);
        ASSERT_EQ(run.Start(), ServiceState::Ready);
        ASSERT_TRUE(RunUntil([&] { return env.backend.RequestCount("message-ack") == 1; }));
    }
    EXPECT_EQ(profile.LevelsPassedCount.Value(), 5);
    EXPECT_EQ(profile.Music.Value(), AudioState::Muted);
    // ADD_RESOURCE is not executed in this run, so the global list of the acknowledgement is empty
    // and that command stays pending.
    EXPECT_EQ(env.backend.LastBody("message-ack"), R"({"globalMessages":[],"directAdminMessages":[")" + direct + R"("]})");
    EXPECT_EQ(env.backend.PendingCommandIds(user), (std::vector<std::string>{global, direct}));

    // The player goes on; the command comes again and is only acknowledged.
    profile.LevelsPassedCount.SetValue(8);
    {
        GameRun again(env, sections, profile);
        ASSERT_EQ(again.Start(), ServiceState::Ready);
        ASSERT_TRUE(RunUntil([&] { return env.backend.RequestCount("message-ack") == 2; }));
    }
    EXPECT_EQ(profile.LevelsPassedCount.Value(), 8);
    // The second acknowledgement got through, so only the global command that was not executed
    // remains.
    EXPECT_EQ(env.backend.PendingCommandIds(user), (std::vector<std::string>{global}));
}

TEST_F(ServerDataTest, TheServerTimeOfTheMessagesSetsTheClockAndAMalformedReplyDoesNotStopTheStartUp) {
    {
        GameRun run(env, sections, profile);
        ASSERT_EQ(run.Start(), ServiceState::Ready);
        EXPECT_TRUE(run.time.IsTimeSync());
    }
    // An empty body, broken JSON, and an object where a list belongs. None of them may stop the
    // start or set the clock.
    for (const char* reply : {"", "{", R"({"globalMessages":{"uuid":"a"}})"}) {
        SCOPED_TRACE(reply);
        env.backend.Script("message", {200, reply, "application/json"});
        GameRun run(env, sections, profile);
        EXPECT_EQ(run.Start(), ServiceState::Ready);
        EXPECT_FALSE(run.time.IsTimeSync());
    }
    // There was no executed command in any of these starts, so nothing was acknowledged.
    EXPECT_EQ(env.backend.RequestCount("message-ack"), 0);
}

TEST_F(ServerDataTest, UploadsStartedTogetherArriveInTheOrderTheyWereStarted) {
    GameRun run(env, sections, profile);
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    // The first upload is refused once: unchained, the second would arrive before its repeat.
    env.backend.Script("state", {401, "{}"});
    profile.LevelsPassedCount.SetValue(1);
    // Each upload carries the profile as it was when the call was made. The value changes right
    // after, yet the first upload still sends 1.
    run.uploader.SendProfilesToServer().Forget();
    profile.LevelsPassedCount.SetValue(2);
    run.uploader.SendProfilesToServer().Forget();
    // Three requests for two uploads: level 1 refused with 401, level 1 repeated, then level 2.
    ASSERT_TRUE(RunUntil([&] { return env.backend.RequestCount("state") == 3; }));
    env.FrameSettled();

    std::vector<int> levels;
    for (const std::string& body : env.backend.Bodies("state"))
        levels.push_back(nlohmann::json::parse(body)["LevelPassedCount"].get<int>());
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 2}));

    // The backend keeps the last state; downloaded, it reaches the profile.
    profile.LevelsPassedCount.SetValue(30);
    int updates = 0;
    auto counting = run.uploader.ProfileUpdated().Subscribe([&](const Unit&) { ++updates; });
    Task<> download = run.server.GameStateStep()->GetProfileFromServer();
    ASSERT_TRUE(env.RunUntilDone(download));
    EXPECT_EQ(profile.LevelsPassedCount.Value(), 2);
    EXPECT_EQ(updates, 1);
}

TEST_F(ServerDataTest, SavesBeforeTheStartUpEndedUploadTheValuesOfItsEnd) {
    GameRun run(env, sections, profile);
    profile.LevelsPassedCount.SetValue(1);
    // Both uploads are asked for before the start and have to wait for it. The profile is read
    // when they are sent, so they carry 6 and not the 1 of this moment. They are not merged: two
    // calls make two requests.
    run.uploader.SendProfilesToServer().Forget();
    run.uploader.SendProfilesToServer().Forget();
    profile.LevelsPassedCount.SetValue(6);
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    ASSERT_TRUE(RunUntil([&] { return env.backend.RequestCount("state") == 2; }));
    for (const std::string& body : env.backend.Bodies("state"))
        EXPECT_EQ(nlohmann::json::parse(body)["LevelPassedCount"], 6);
}

TEST_F(ServerDataTest, EachEventIsOneRequestWithItsTextUnchanged) {
    GameRun run(env, sections, profile);
    // Before the start-up made its analytics step, events are dropped.
    run.server.LogEvent(R"([{"event_name":"Early"}])");
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    const std::string first = R"([{"event_name":"Game Open","user_id":"u","event_time":1,"value":{"game_time":5}}])";
    const std::string second = R"([{"event_name":"Level Start","user_id":"u","event_time":2,"value":{}}])";
    run.server.LogEvent(first);
    run.server.LogEvent(second);
    ASSERT_TRUE(RunUntil([&] { return env.backend.Events().size() == 2; }));
    std::vector<std::string> events = env.backend.Events();
    // Events are separate requests that may arrive in either order, so they are sorted before
    // comparing. The texts are compared as they are, since the client must not rewrite them.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{first, second}));
    EXPECT_EQ(env.backend.RequestCount("event"), 2);
}

TEST_F(ServerDataTest, AnUploadRefusedWith401IsRepeatedAfterARefreshAnd503IsNot) {
    GameRun run(env, sections, profile);
    ASSERT_EQ(run.Start(), ServiceState::Ready);
    struct Case {
        const char* route;
        int status;
        int requests;
        int refreshes;
    };
    // A 401 means two requests with one token refresh between them; a 503 means one request and no
    // refresh.
    const std::vector<Case> cases = {{"event", 401, 2, 1}, {"event", 503, 1, 0}, {"state", 401, 2, 1},
                                     {"state", 503, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + std::to_string(c.status));
        // The scripted status is used for one request, so a repeat gets the backend's normal
        // answer.
        env.backend.Script(c.route, {c.status, "{}"});
        const int requests = env.backend.RequestCount(c.route);
        const int refreshes = env.backend.RequestCount("refresh");
        // The task stays empty on the event route, where LogEvent is called without anything to
        // wait for; there the request count alone shows the progress.
        Task<> upload;
        if (std::string(c.route) == "event") {
            run.server.LogEvent("[{}]");
        } else {
            upload = run.server.SendProfileToServer("{}");
        }
        ASSERT_TRUE(RunUntil([&] { return env.backend.RequestCount(c.route) - requests >= c.requests; }));
        ASSERT_TRUE(env.RunUntilDone(upload));
        // Two more frames give a surplus repeat or refresh the chance to show up in the exact
        // counts below.
        env.FrameSettled();
        env.FrameSettled();
        EXPECT_EQ(env.backend.RequestCount(c.route) - requests, c.requests);
        EXPECT_EQ(env.backend.RequestCount("refresh") - refreshes, c.refreshes);
        // The last request must carry the token the profile holds now, which after a 401 is the
        // refreshed one.
        EXPECT_EQ(env.backend.LastAuthorization(c.route), "Bearer " + *profile.AccessToken);
    }
}

}  // namespace
}  // namespace landrix
