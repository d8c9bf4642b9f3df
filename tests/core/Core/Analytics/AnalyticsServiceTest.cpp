/*
 * Drives the hub through sessions, unique and excluded events, per-class parameters, a failing
 * driver and the half-hour report, and checks the outcome in the recordings of the SDK doubles. A
 * test starts the services, raises focus or quit events or logs events, then reads the records in
 * the order they were sent. Starting the hub sends a Game Open, so session lists begin with "open
 * 1" and tests that look at later events clear the recordings first. Played time advances with the
 * loop's frames, about sixty to the second, and the duration and retention checks rest on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core/Analytics/Events/GameCloseEvent.h"
#include "core/Core/Analytics/Events/GameOpenEvent.h"
#include "core/Core/Analytics/Events/RegisterEvent.h"
#include "core/Core/Analytics/Events/TutorialStartEvent.h"
#include "engine/app/Application.h"
#include "tests/core/Core/Analytics/AnalyticsFixture.h"

namespace landrix {
namespace {

using testing::AnalyticsFixture;

// Carries the same wire name as TutorialStartEvent without being related to it, which shows
// whether custom parameters are matched by class or by name.
class TutorialStartSubEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Tutorial Start"};
    TutorialStartSubEvent() : AnalyticsEvent(Attribute) { AddParam("id", "sub"); }
};

class AnalyticsServiceTest : public AnalyticsFixture {
protected:
    // The session numbers of the own backend's game-open and game-close records, as "open 1".
    std::vector<std::string> Sessions() const {
        std::vector<std::string> found;
        // Other events are skipped, so a comparison sees just the order and numbering of opens and
        // closes. A record of either kind without a session number makes at throw.
        for (const auto& record : Records()) {
            const std::string name = record.at("event_name");
            if (name == "Game Open")
                found.push_back("open " + record.at("value").at("session_number").dump());
            if (name == "Game Close")
                found.push_back("close " + record.at("value").at("session_number").dump());
        }
        return found;
    }
};

TEST_F(AnalyticsServiceTest, ThreeFocusCyclesNumberTheSessionsAndCloseTimesTheirLength) {
    StartAll();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Sixty frames make the session about a second long, which the duration check at the end
        // relies on.
        loop.Frames(60);
        facade.Fire(MonoEventType::FocusLost);
        facade.Fire(MonoEventType::FocusGain);
        facade.Fire(MonoEventType::FocusGain);  // a second gain in a row opens nothing
    }
    // The hub's start opens session 1, and cycle n closes session n and opens n + 1. Three cycles
    // therefore give three closes and four opens, with session 4 still running; an extra open from
    // the repeated gain would show up here.
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"open 1", "close 1", "open 2", "close 2", "open 3",
                                                    "close 3", "open 4"}));
    // The counter holds the number of the session now open, not of the last one closed.
    EXPECT_EQ(common.SessionFocusCounter.Value(), 4);
    const auto records = Records();
    // Record 0 is the open sent by the hub's start, so record 1 is the close of session 1.
    const std::int64_t firstDuration = records.at(1).at("value").at("duration");
    // The tolerance of 20 ms is a little more than one frame of about 16.7 ms, so being one frame
    // off does not fail the test.
    EXPECT_NEAR(static_cast<double>(firstDuration), 1000.0, 20.0) << "a second of frames after the open";
}

TEST_F(AnalyticsServiceTest, AGameOpenResetsTheSessionAdCounters) {
    StartProfiles();
    // Set after the profiles are loaded and before the hub starts, since the hub's start is the
    // game open that must zero them. That is why StartAll is not used.
    common.SessionRewardedVideoCounter.SetValue(3);
    common.SessionInterVideoCounter.SetValue(2);
    StartDrivers();
    Start(hub);
    EXPECT_EQ(common.SessionRewardedVideoCounter.Value(), 0);
    EXPECT_EQ(common.SessionInterVideoCounter.Value(), 0);
}

TEST_F(AnalyticsServiceTest, SuppressedFocusEventsAndQuitAfterCloseSendNothing) {
    StartAll();
    facade.DisableEvents({MonoEventType::FocusLost, MonoEventType::FocusGain});
    // The facade double drops this event, so session 1 stays open.
    facade.Fire(MonoEventType::FocusLost);
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"open 1"}))
        << "an ad on screen is not the player leaving";
    // Enabling does not bring the dropped event back; the next focus loss is the one that closes
    // session 1.
    facade.EnableEvents({MonoEventType::FocusLost, MonoEventType::FocusGain});
    facade.Fire(MonoEventType::FocusLost);
    // The focus loss has already closed the session, so quitting must not send "close 1" a second
    // time.
    application.NotifyQuitting();
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"open 1", "close 1"}));
}

TEST_F(AnalyticsServiceTest, QuitClosesAnOpenSession) {
    StartAll();
    // No focus loss comes first here, so the quit alone has to close session 1.
    application.NotifyQuitting();
    EXPECT_EQ(Sessions(), (std::vector<std::string>{"open 1", "close 1"}));
}

TEST_F(AnalyticsServiceTest, AUniqueEventGoesOutOnceAcrossRuns) {
    StartAll();
    hub.LogEvent(RegisterEvent());
    hub.LogEvent(RegisterEvent());
    // The frames leave room for a save that waits for the loop before the file is read below.
    loop.Frames(2);
    const auto names = RecordNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "REGISTER"), 1);
    EXPECT_TRUE(analyticsProfile.CompletedUniqueEvents.contains("REGISTER"));
    EXPECT_NE(ReadFile("Analytics").find("REGISTER"), std::string::npos) << "its own file was written";

    // The next run reads the analytics file back.
    AnalyticsProfile nextRun;
    // These objects share nothing but the files with the first run, so the name found in nextRun
    // can only come from disk.
    CommonProfile nextCommon;
    ProfileService nextProfiles;
    Load(nextProfiles, {&nextCommon, &nextRun}, nextCommon);
    EXPECT_TRUE(nextRun.CompletedUniqueEvents.contains("REGISTER"));
}

TEST_F(AnalyticsServiceTest, AnExcludedEventReachesNoDriverAndAUniqueOneStillCountsAsSent) {
    analyticsConfig.ExclusionEvents = {"REGISTER", "Tutorial Start"};
    StartAll();
    // The start has already sent its own events, such as the game open, so the recordings are
    // emptied before the two calls under test.
    events.Sent.clear();
    cloudSdk.Calls.clear();
    attributionSdk.Calls.clear();
    hub.LogEvent(RegisterEvent());
    hub.LogEvent(TutorialStartEvent("first"));
    EXPECT_TRUE(events.Sent.empty());
    EXPECT_TRUE(CloudEvents().empty());
    EXPECT_TRUE(AttributionEvents().empty());
    // The mark is set although no driver was reached, so the exclusion must not skip the step that
    // records a unique event.
    EXPECT_TRUE(analyticsProfile.CompletedUniqueEvents.contains("REGISTER"));
}

TEST_F(AnalyticsServiceTest, ACustomParameterReachesOnlyItsOwnClass) {
    StartAll();
    // The template argument names the class whose later events get the value; it stays in force
    // until RemoveParams.
    hub.UpdateParams<TutorialStartEvent>("variant", "b");
    hub.UpdateParams<TutorialStartEvent>("id", 5);  // replaces what the constructor set
    events.Sent.clear();
    hub.LogEvent(TutorialStartEvent("first"));
    hub.LogEvent(TutorialStartSubEvent());
    hub.RemoveParams<TutorialStartEvent>("variant");
    hub.LogEvent(TutorialStartEvent("again"));
    const auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    // The id comes first although variant was set before it, because replacing a value keeps the
    // constructor's place, and the number 5 goes out as the text "5". The game time is copied from
    // the record itself since its exact value is not the point here.
    EXPECT_EQ(records[0].at("value").dump(), R"({"id":"5","variant":"b","game_time":)" +
                                                 records[0].at("value").at("game_time").dump() + "}");
    EXPECT_FALSE(records[1].at("value").contains("variant")) << "another class with the same wire name";
    EXPECT_EQ(records[1].at("value").at("id"), "sub");
    EXPECT_FALSE(records[2].at("value").contains("variant"));
}

// A driver whose service throws on every event.
class ThrowingDriver final : public AnalyticsDriver {
public:
    LANDRIX_BASE(AnalyticsDriver);
    void Construct(PlayedTimeProvider& played, CommonProfile& common) { ConstructDriver(played, &common); }
    // Hands out the address of a member, so the driver must outlive the hub that uses it.
    const AnalyticsDriverConfig* DriverConfig() const override { return &config; }
    void SetUserProperties(const AnalyticsParams&) override {}
    std::string LogTag() const override { return "Throwing"; }
    AnalyticsDriverConfig config;

protected:
    // Completes at once, so Start needs no frame for this driver.
    Task<> InternalLoad() override { return Tasks::CompletedTask(); }
    void SendEvent(const EventNames&, const AnalyticsParams&) override {
        // Thrown while the hub is handing the event round, which is the moment the drivers listed
        // after this one could lose it.
        throw std::runtime_error("service down");
    }
};

TEST_F(AnalyticsServiceTest, AThrowingDriverIsLoggedAndTheDriversAfterItStillGetTheEvent) {
    StartProfiles();
    ThrowingDriver throwing;
    throwing.Construct(played, common);
    // A second hub is built for this test; the fixture's own is constructed but not started, so
    // the records come from this one alone.
    AnalyticsService withThrowing;
    // The throwing driver stands first, so own and cloud get the event only if the hub goes on
    // after the exception.
    withThrowing.Construct(common, played, {&throwing, &own, &cloud}, analyticsConfig, analyticsProfile,
                           facade);
    StartDrivers();
    Start(throwing);
    Start(withThrowing);
    EXPECT_EQ(withThrowing.State(), ServiceState::Ready) << "its own game open went through";
    events.Sent.clear();
    EXPECT_NO_THROW(withThrowing.LogEvent(TutorialStartEvent("first")));
    EXPECT_EQ(RecordNames(), (std::vector<std::string>{"Tutorial Start"}));
    // The cloud name has an underscore in place of the space. The game time is taken from the own
    // backend's record, so both drivers must have been given the same value.
    EXPECT_EQ(CloudEvents().back(), "event Tutorial_Start {id: first, game_time: " +
                                        Records().at(0).at("value").at("game_time").dump() + "}");
    // The log must name the driver by its tag and the event by its wire name, and carry the
    // exception's own text as well.
    EXPECT_TRUE(log.Contains(LogType::Error, "Throwing failed to take the event Tutorial Start"));
    EXPECT_TRUE(log.Contains("service down"));
}

struct RetentionCase {
    const char* label;
    // In milliseconds; half an hour is 1,800,000.
    std::int64_t playedBefore;
    bool sent;
};

class RetentionTest : public AnalyticsFixture, public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionTest, TheHalfHourIsReportedOnceWhenItIsReachedInThisRun) {
    StartProfiles(GdprState::Applied, GetParam().playedBefore);
    StartDrivers();
    Start(hub);
    // Fifty frames are about 0.8 seconds. The case that starts at 1,799,000 ms is then near
    // 1,799,800 and still short of the mark.
    loop.Frames(50);
    const auto early = RecordNames();
    EXPECT_EQ(std::count(early.begin(), early.end(), "Retention 30 min"), 0) << "not before a second";
    // About four seconds in all by now, which takes that same case past 1,800,000 ms. A count of
    // one also shows that the frames after the mark did not report it again.
    loop.Frames(200);
    const auto names = RecordNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Retention 30 min"), GetParam().sent ? 1 : 0);
}

// 1,799,000 ms crosses the mark during the run. 1,800,000 has reached it before the run, so
// nothing is sent, and 600,000 ends near 604,000, far below it.
INSTANTIATE_TEST_SUITE_P(PlayedAtStart, RetentionTest,
                         ::testing::Values(RetentionCase{"OneSecondShort", 29 * 60000 + 59000, true},
                                           RetentionCase{"AlreadyThere", 30 * 60000, false},
                                           RetentionCase{"FarShort", 10 * 60000, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace landrix
