#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "Scripts/CoreIntegration/GameTypes.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "engine/async/Time.h"
#include "engine/json/Json.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

// What a run does to the mediator: start the timer or not, an explicit save at a frame, the time
// scale, the frame length; and the frames at which every profile was saved.
struct AutoSaveCase {
    const char* name;
    std::optional<int> cooldown;  // absent: the configuration does not name the key
    bool startTimer;
    double frameSeconds;
    float timeScale;
    int frames;
    std::optional<int> explicitSaveAtFrame;  // called just before that frame runs
    std::vector<int> savedAtFrames;
};

// A ready saver over the common profile; the uploads it starts count the saves of every profile.
class MediatorFixture : public testing::ProfileFixture {
protected:
    static void SetUpTestSuite() {
        ProfileFixture::SetUpTestSuite();
        RegisterGameTypes();
    }
    void SetUp() override {
        ProfileFixture::SetUp();
        profiles.Construct({&common}, common, &uploader, &clock);
        saver.Construct(profiles, common, history, &clock);
        StartLoaded(profiles);
        StartLoaded(saver);
        ASSERT_EQ(saver.State(), ServiceState::Ready);
        uploader.Started = 0;
    }
    void TearDown() override {
        mediator.Dispose();
        Time::SetTimeScale(1.0f);
        ProfileFixture::TearDown();
    }

    CommonProfile common;
    ProfileService profiles;
    ModuleHistory history;
    ProfileSaverService saver;
    ApplicationConfig config;
    ProfilesMediator mediator;
};

class ProfilesMediatorTest : public MediatorFixture, public ::testing::WithParamInterface<AutoSaveCase> {};

TEST_P(ProfilesMediatorTest, SavesEveryProfileOnItsTimerOfScaledTime) {
    const auto& run = GetParam();
    const std::string json = run.cooldown ? R"({"AutoSaveCooldown": )" + std::to_string(*run.cooldown) + "}" : "{}";
    ASSERT_TRUE(Json::TryPopulateFromText(config, json).Ok()) << json;
    mediator.Construct(config, saver);
    mediator.Initialize();
    loop.clock->SetFrameDelta(run.frameSeconds);
    Time::SetTimeScale(run.timeScale);
    if (run.startTimer) {
        mediator.TryStartTimer();
        mediator.TryStartTimer();
    }

    std::vector<int> savedAt;
    for (int frame = 1; frame <= run.frames; ++frame) {
        const int before = uploader.Started;
        if (run.explicitSaveAtFrame == frame) mediator.Save();
        loop.Frame();
        if (uploader.Started != before) savedAt.push_back(frame);
        EXPECT_LE(uploader.Started - before, 1) << "frame " << frame;
    }
    EXPECT_EQ(savedAt, run.savedAtFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProfilesMediatorTest,
    ::testing::Values(
        AutoSaveCase{"NotStarted", 5, false, 1.0, 1.0f, 12, std::nullopt, {}},
        AutoSaveCase{"Cooldown5Dt1", 5, true, 1.0, 1.0f, 11, std::nullopt, {5, 10}},
        // Half-second frames: the explicit save after 2.5 s (before frame 6) restarts the full
        // cooldown, so the next one comes 5 s later, at 7.5 s, not at 5 s.
        AutoSaveCase{"SaveHalfWayRestarts", 5, true, 0.5, 1.0f, 16, 6, {6, 15}},
        AutoSaveCase{"TimeScaleZero", 5, true, 1.0, 0.0f, 20, std::nullopt, {}},
        AutoSaveCase{"TimeScaleHalf", 5, true, 1.0, 0.5f, 11, std::nullopt, {10}},
        AutoSaveCase{"CooldownAbsent", std::nullopt, true, 1.0, 1.0f, 20, std::nullopt, {}},
        AutoSaveCase{"CooldownZero", 0, true, 1.0, 1.0f, 20, std::nullopt, {}},
        AutoSaveCase{"CooldownNegative", -1, true, 1.0, 1.0f, 20, std::nullopt, {}},
        AutoSaveCase{"ExplicitSaveWithoutTimer", 5, false, 1.0, 1.0f, 12, 3, {3}}),
    [](const ::testing::TestParamInfo<AutoSaveCase>& info) { return std::string(info.param.name); });

using ProfilesMediatorLifetimeTest = MediatorFixture;

TEST_F(ProfilesMediatorLifetimeTest, ADisposedMediatorSavesNoMore) {
    config.AutoSaveCooldown = 1;
    mediator.Construct(config, saver);
    loop.clock->SetFrameDelta(1.0);
    mediator.TryStartTimer();
    loop.Frames(2);
    EXPECT_EQ(uploader.Started, 2);
    mediator.Dispose();
    loop.Frames(3);
    EXPECT_EQ(uploader.Started, 2);
}

}  // namespace
}  // namespace landrix
