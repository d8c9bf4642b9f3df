/*
 * Checks that analytics and crash reports are passed on only when the consent answer is Applied.
 * RunWithStandIns logs one event before any driver has started and one after the hub has, then
 * records an exception, and the tests read the files the desktop SDKs wrote. Both tests run for
 * each of the three consent answers. The own backend keeps its recording uploader, so its share is
 * checked in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Core/Analytics/Events/TutorialStartEvent.h"
#include "core/Core/CloudSdk/CrashReportController.h"
#include "engine/sdk/DesktopAttributionSdk.h"
#include "engine/sdk/DesktopCloudSdk.h"
#include "tests/core/Core/Analytics/AnalyticsFixture.h"

namespace landrix {
namespace {

// The hub and its drivers over the desktop stand-ins, which write what they would send under the
// data directory's "sdk" folder.
class ConsentTrackingTest : public testing::AnalyticsFixture,
                            public ::testing::WithParamInterface<GdprState> {
protected:
    std::filesystem::path SdkDir() const { return data / "sdk"; }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        // A file that was never created cannot be opened and gives an empty list, the same as an
        // empty file, so the cases without consent need no special handling.
        std::ifstream file(SdkDir() / (name + ".jsonl"));
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    void RunWithStandIns() {
        StartProfiles(GetParam());
        // StartProfiles has already constructed these two on the recording SDKs. Constructing them
        // again before anything is started moves them to the desktop ones, and the cloud driver
        // follows through the initializer.
        attribution.Construct(analyticsConfig, userInfo, played, desktopAttribution, &common);
        cloudSdkInitializer.Construct(userInfo, desktopCloud, &common);
        crashReports.Construct(cloudSdkInitializer, userInfo);
        // Logged before any driver or the hub has started, so it reaches the services only if it
        // is held until then.
        hub.LogEvent(TutorialStartEvent("early"));
        StartDrivers();
        Start(crashReports);
        Start(hub);
        hub.LogEvent(TutorialStartEvent("late"));
        crashReports.RecordException("a fault");
    }

    // The data path belongs to a base class and is therefore set before these initializers call
    // SdkDir.
    DesktopAttributionSdk desktopAttribution{SdkDir()};
    DesktopCloudSdk desktopCloud{SdkDir()};
    CrashReportController crashReports;
};

TEST_P(ConsentTrackingTest, OnlyAnAppliedConsentIsTracked) {
    RunWithStandIns();
    // NotAsked is treated like Declined: a missing answer is not a consent.
    const bool tracked = GetParam() == GdprState::Applied;
    const auto attributionLines = Lines("attribution");
    const auto cloudLines = Lines("cloud");
    if (!tracked) {
        // The text after << is evaluated only when the expectation fails, so front is not called
        // on an empty list.
        EXPECT_TRUE(attributionLines.empty()) << attributionLines.front();
        EXPECT_TRUE(cloudLines.empty()) << cloudLines.front();
        EXPECT_TRUE(events.Sent.empty()) << "the own backend's analytics too";
        return;
    }
    ASSERT_EQ(attributionLines.size(), 7u);  // debug, user, init, start, then three events
    // Indexes 0 to 3 are the four setup calls, so 4 is the first event.
    const auto early = nlohmann::json::parse(attributionLines[4]);
    EXPECT_EQ(early["call"], "sendEvent");
    EXPECT_EQ(early["name"], "Tutorial Start");
    EXPECT_EQ(early["values"]["id"], "early") << "held until the start, then sent first";
    EXPECT_TRUE(early["values"].contains("game_time"));
    EXPECT_NE(attributionLines[5].find("Game Open"), std::string::npos);
    EXPECT_NE(attributionLines[6].find("late"), std::string::npos);
    std::string cloudText;
    // The lines are joined because only the presence of certain calls matters here, not their
    // number or order.
    for (const auto& line : cloudLines) cloudText += line + "\n";
    EXPECT_NE(cloudText.find(R"({"call":"setAnalyticsCollectionEnabled","enabled":true})"),
              std::string::npos);
    EXPECT_NE(cloudText.find(R"({"call":"logEvent","name":"Tutorial_Start")"), std::string::npos);
    EXPECT_NE(cloudText.find(R"({"call":"logCrashException","message":"a fault"})"), std::string::npos);
    // The early event, the hub's own Game Open and the late event.
    EXPECT_EQ(events.Sent.size(), 3u);
}

TEST_P(ConsentTrackingTest, TheDeveloperKeyIsNeverWritten) {
    // Set before the run, so the driver starts with the key in its config.
    analyticsConfig.AttributionDriverData.DevKey = "secret-dev-key";
    RunWithStandIns();
    // Without consent no lines are written and the loop has nothing to check; the Applied case is
    // the one that puts the key at risk of being written.
    for (const auto& line : Lines("attribution"))
        EXPECT_EQ(line.find("secret-dev-key"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentTrackingTest,
                         ::testing::Values(GdprState::Applied, GdprState::Declined, GdprState::NotAsked),
                         [](const auto& info) {
                             return std::string(info.param == GdprState::Applied    ? "Applied"
                                                : info.param == GdprState::Declined ? "Declined"
                                                                                    : "NotAsked");
                         });

}  // namespace
}  // namespace landrix
