/*
 * Checks the model that carries five profile values to and from the server as JSON and also
 * executes SET_STATE commands. Preparation copies the profile into the model, and serializing
 * writes that copy, not the live profile. Parsing goes the other way: the text is checked as a
 * whole, laid over the model's values, and all five are written into the profile. A command's
 * payload is such a text, applied in list order.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Server/BaseProfileServerDataModel.h"
#include "engine/app/Log.h"

namespace landrix {
namespace {

class Model final : public BaseProfileServerDataModel {
public:
    LANDRIX_BASE(BaseProfileServerDataModel);
};

struct Values {
    AudioState Music, Sounds;
    std::int32_t Rewarded, Inter, Levels;
    // The defaulted comparison lets a single expectation cover all five values.
    bool operator==(const Values&) const = default;
};

Values Of(const CommonProfile& p) {
    return {p.Music.Value(), p.Sounds.Value(), p.RewardedVideoCounter.Value(), p.InterVideoCounter.Value(),
            p.LevelsPassedCount.Value()};
}

void Set(CommonProfile& p, const Values& v) {
    p.Music.SetValue(v.Music);
    p.Sounds.SetValue(v.Sounds);
    p.RewardedVideoCounter.SetValue(v.Rewarded);
    p.InterVideoCounter.SetValue(v.Inter);
    p.LevelsPassedCount.SetValue(v.Levels);
}

class GameStateModelTest : public ::testing::Test {
protected:
    // The model works on the fixture's profile, which is declared before it and therefore outlives
    // it.
    GameStateModelTest() { model.Construct(profile); }

    CommonProfile profile;
    Model model;
};

TEST_F(GameStateModelTest, UploadsTheFiveProfileValuesInTheirWireOrder) {
    Set(profile, {AudioState::Muted, AudioState::Enabled, 3, 7, 12});
    model.PrepareInfoForSend();
    // A later change reaches the next upload only after it is prepared again.
    profile.LevelsPassedCount.SetValue(13);
    // On the wire Muted is 1 and Enabled is 0, and the level count goes by LevelPassedCount, a
    // different spelling from the profile's LevelsPassedCount.
    EXPECT_EQ(model.Serialize(),
              R"({"Music":1,"Sounds":0,"RewardedVideoCounter":3,"InterVideoCounter":7,"LevelPassedCount":12})");
}

TEST_F(GameStateModelTest, AReceivedStateReplacesWhatItNamesAndWritesAllFiveIntoTheProfile) {
    Set(profile, {AudioState::Muted, AudioState::Muted, 5, 6, 7});
    model.PrepareInfoForSend();
    // The profile is moved away from the prepared values, so the result shows which of the two
    // supplies the absent keys.
    Set(profile, {AudioState::Enabled, AudioState::Enabled, 50, 60, 70});
    int levelNotifications = 0;
    auto counting = profile.LevelsPassedCount.Subscribe([&](std::int32_t) { ++levelNotifications; });
    // Subscribing may already call back with the current value, so the count starts again here and
    // holds only what parsing causes.
    levelNotifications = 0;

    // LevelsPassedCount is the profile's spelling, not the wire key, so its 99 is ignored like the
    // key Other, and the level count becomes 2.
    model.ParseInfoAfterReceive(R"({"Sounds":0,"LevelPassedCount":2,"LevelsPassedCount":99,"Other":true})");
    // Absent keys take the model's values (those of the last preparation), not the profile's.
    EXPECT_EQ(Of(profile), (Values{AudioState::Muted, AudioState::Enabled, 5, 6, 2}));
    EXPECT_EQ(levelNotifications, 1);
}

TEST_F(GameStateModelTest, AValueThatDoesNotFitChangesNeitherTheModelNorTheProfile) {
    const Values before{AudioState::Muted, AudioState::Enabled, 1, 2, 3};
    Set(profile, before);
    model.PrepareInfoForSend();
    // The numbers sit just outside the accepted ranges: 2147483648 is one above the largest 32-bit
    // signed value, and 18446744073709551615 is the largest unsigned 64-bit value, which would
    // turn into -1 if it were simply narrowed.
    const char* refused[] = {
        R"({"Music":3})",
        R"({"Sounds":-1})",
        R"({"LevelPassedCount":-1})",
        R"({"RewardedVideoCounter":2147483648})",
        R"({"InterVideoCounter":18446744073709551615})",
        R"({"LevelPassedCount":1.5})",
        R"({"Music":"1"})",
        R"({"LevelPassedCount":null})",
        // The good value before the bad one is not kept either.
        R"({"LevelPassedCount":40,"Music":9})",
        "[]",
        "not json",
        "",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(model.ParseInfoAfterReceive(text), std::runtime_error);
        EXPECT_EQ(Of(profile), before);
        // The serialized text shows the model's own copy, so a half-applied reply would be seen
        // here even if the profile had been spared.
        EXPECT_EQ(model.Serialize(),
                  R"({"Music":1,"Sounds":0,"RewardedVideoCounter":1,"InterVideoCounter":2,"LevelPassedCount":3})");
    }
}

TEST_F(GameStateModelTest, ExecutesExactlySetStateGlobalFirstAndAcknowledgesAMalformedOne) {
    AdminCommandsWrapper commands;
    // Level counts trace the order: g1 sets 4, then p2 sets 9 and mutes the music. The 100 in g2
    // and p1 would show up if another action or a lower-case name were taken for SET_STATE.
    commands.GlobalCommands = {{"g1", "SET_STATE", R"({"LevelPassedCount":4})"},
                               {"g2", "ADD_RESOURCE", R"({"LevelPassedCount":100})"}};
    commands.PersonalCommands = {{"p1", "set_state", R"({"LevelPassedCount":100})"},
                                 {"p2", "SET_STATE", R"({"LevelPassedCount":9,"Music":1})"},
                                 {"p3", "SET_STATE", R"({"Music":7})"},
                                 {"p4", "REMOVE_RESOURCE", "{}"}};
    LogCapture log;
    Task<ExecutedCommandIds> applying = model.ApplyCommand(commands);
    ASSERT_TRUE(applying.IsCompleted());
    const ExecutedCommandIds executed = applying.GetResult();
    EXPECT_EQ(executed.Global, (std::vector<std::string>{"g1"}));
    // The malformed p3 is acknowledged as well, so the server need not send again a command that
    // can never succeed.
    EXPECT_EQ(executed.Personal, (std::vector<std::string>{"p2", "p3"}));
    // The last good one wins; the malformed one is logged and changes nothing.
    EXPECT_EQ(Of(profile), (Values{AudioState::Muted, AudioState::Enabled, 0, 0, 9}));
    EXPECT_TRUE(log.Contains(LogType::Error, "p3"));
}

}  // namespace
}  // namespace landrix
