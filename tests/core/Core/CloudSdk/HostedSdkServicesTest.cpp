/*
 * Checks what the cloud SDK start-up, the crash reporter and the support chat send to their SDKs,
 * and when they must send nothing. The SDKs are fakes that write calls as text into a Calls list,
 * so a test compares either the whole list, which also fixes the order, or its last entry.
 * Profiles are started first because consent and the user's id come into play from there; the
 * services under test are constructed and started afterwards. Text bound for a crash report is
 * also checked for removed credentials.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/CloudSdk/CrashReportController.h"
#include "core/Core/SupportChat/SupportChatService.h"
#include "engine/async/Waits.h"
#include "tests/core/Core/Analytics/AnalyticsFixture.h"

namespace landrix {
namespace {

class HostedSdkServicesTest : public testing::AnalyticsFixture {
protected:
    // The order follows the dependencies: the profiles carry the consent, the initializer starts
    // next, and the crash reporter is constructed with that initializer and started last.
    void StartCrashReports(GdprState consent) {
        StartProfiles(consent);
        Start(cloudSdkInitializer);
        crashReports.Construct(cloudSdkInitializer, userInfo);
        Start(crashReports);
    }
    void StartSupportChat(BuildType type) {
        StartProfiles();
        commonConfig.SupportChatAppId = "chat-app";
        commonConfig.SupportChatDomain = "chat.example";
        chat.Construct(commonConfig, userInfo, chatSdk, &cloudSdk);
        // The build type has to be set before the start, since the install call that the start
        // makes already carries the logging option derived from it.
        chat.SetBuildType(type);
        Start(chat);
    }

    CrashReportController crashReports;
    CommonConfig commonConfig;
    testing::RecordingSupportChatSdk chatSdk;
    // Declared after the configuration and the SDK it is constructed with, so it is destroyed
    // before them.
    SupportChatService chat;
};

TEST_F(HostedSdkServicesTest, AnAvailableSuiteCollectsForAConsentingPlayerUnderTheirId) {
    StartCrashReports(GdprState::Applied);
    EXPECT_EQ(cloudSdkInitializer.State(), ServiceState::Ready);
    EXPECT_EQ(crashReports.State(), ServiceState::Ready);
    // Comparing the whole list fixes the order too: collection is switched on before either user
    // id is set.
    EXPECT_EQ(cloudSdk.Calls,
              (std::vector<std::string>{"collection on", "analytics user player-7", "crash user player-7"}));
}

TEST_F(HostedSdkServicesTest, AnUnavailableSuiteFailsTheInitializerAndTheCrashReporter) {
    // Has to be set before the initializer starts, as the outcome of that start depends on it.
    cloudSdk.Status = CloudDependencyStatus::UnavailableUpdateRequired;
    StartCrashReports(GdprState::Applied);
    EXPECT_EQ(cloudSdkInitializer.State(), ServiceState::Failed);
    EXPECT_EQ(crashReports.State(), ServiceState::Failed);
    crashReports.RecordException("dropped");
    // The list stays empty altogether: collection was never switched on, and the exception
    // recorded after the failure was dropped.
    EXPECT_TRUE(cloudSdk.Calls.empty());
}

TEST_F(HostedSdkServicesTest, AFaultedTaskNobodyAwaitedReachesTheCrashReporter) {
    StartCrashReports(GdprState::Applied);
    // The lambda captures nothing, so the coroutine may outlive the temporary it was called on. It
    // suspends first, so the exception is thrown in the next frame, when no caller is left to
    // catch it; this is why the report is absent before loop.Frame() and present after it.
    []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost in a forgotten task");
    }()
                .Forget();
    EXPECT_NE(cloudSdk.Calls.back(), "crash lost in a forgotten task");
    loop.Frame();
    EXPECT_EQ(cloudSdk.Calls.back(), "crash lost in a forgotten task");
}

TEST_F(HostedSdkServicesTest, WithoutConsentNoCrashReportLeaves) {
    StartCrashReports(GdprState::Declined);
    crashReports.RecordException("fault");
    // Covers the second way into the reporter: the direct call above and a fault nobody awaited
    // must both stay silent without consent.
    []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("unobserved");
    }()
                .Forget();
    loop.Frame();
    EXPECT_TRUE(cloudSdk.Calls.empty());
}

TEST(CrashReportScrubTest, HeadersBodiesAndTokensNeverReachAReport) {
    struct Case {
        std::string message;
        std::string scrubbed;
    };
    // The cases show how far a removal reaches. A cookie ends at the semicolon, so "; other"
    // survives; a bare token loses only itself, and "bearer" comes back as "Bearer"; JSON keys and
    // spacing stay while the values go; a body is removed to the end. The last message must pass
    // unchanged although it also has a colon followed by text.
    const Case cases[] = {
        {"request failed: Authorization: Bearer abc.def-1", "request failed: Authorization: [removed]"},
        {"sent bearer eyJhbGciOi.x.y to auth", "sent Bearer [removed] to auth"},
        {R"(reply {"access_token":"t0k3n","refresh_token": "r3"} )",
         R"(reply {"access_token":[removed],"refresh_token": [removed]} )"},
        {"Cookie: session=1; other", "Cookie: [removed]; other"},
        {"status 500, body: {\"error\":\"x\"}", "status 500, body: [removed]"},
        {"PermanentAndVolatileStrategy Can't get proper device info from string: Pixel",
         "PermanentAndVolatileStrategy Can't get proper device info from string: Pixel"},
    };
    for (const auto& c : cases) EXPECT_EQ(CrashReportController::Scrub(c.message), c.scrubbed) << c.message;
}

// Scrub is tested on its own above; this shows that RecordException applies it before the SDK is
// called.
TEST_F(HostedSdkServicesTest, AReportIsScrubbedBeforeItLeaves) {
    StartCrashReports(GdprState::Applied);
    crashReports.RecordException("401 with Authorization: Bearer secret-token");
    EXPECT_EQ(cloudSdk.Calls.back(), "crash 401 with Authorization: [removed]");
}

TEST_F(HostedSdkServicesTest, TheChatInstallsLogsInAndLogsOnlyInDevelopmentBuilds) {
    StartProfiles();
    commonConfig.SupportChatAppId = "chat-app";
    commonConfig.SupportChatDomain = "chat.example";
    struct Case {
        BuildType type;
        const char* logging;
    };
    for (const Case& c : {Case{BuildType::Development, "true"}, Case{BuildType::Release, "false"}}) {
        // A fresh SDK and service for each build type keep the calls of one case out of the other.
        // The cloud SDK is null here, so the chat starts without push messaging.
        testing::RecordingSupportChatSdk sdk;
        SupportChatService service;
        service.Construct(commonConfig, userInfo, sdk, nullptr);
        service.SetBuildType(c.type);
        Start(service);
        EXPECT_EQ(sdk.Calls, (std::vector<std::string>{
                                 "install chat-app chat.example {enableLogging: " + std::string(c.logging) +
                                     ", notificationChannelId: supportchat_custom_pushes_channel}",
                                 "listener", "login player-7"}));
    }
}

TEST_F(HostedSdkServicesTest, PushesRegisterTheirTokenAndOnlyTheChatsOwnOpenTheConversation) {
    StartSupportChat(BuildType::Release);
    EXPECT_EQ(cloudSdk.Calls.back(), "messaging auto init on");
    cloudSdk.Tokens.OnNext("push-1");
    // A foreign origin and a missing one are both ignored, so the push token is still the last
    // call; only the message with the chat's own origin adds "show".
    cloudSdk.Messages.OnNext({{"origin", "other-sender"}});
    cloudSdk.Messages.OnNext({{"title", "no origin"}});
    EXPECT_EQ(chatSdk.Calls.back(), "push token push-1");
    cloudSdk.Messages.OnNext({{"origin", "chat-origin"}});
    EXPECT_EQ(chatSdk.Calls.back(), "show");
}

TEST_F(HostedSdkServicesTest, ContactOpensTheConversationAndAnSdkFailureIsReportedNotThrown) {
    StartSupportChat(BuildType::Release);
    chat.Contact().Forget();
    EXPECT_EQ(chatSdk.Calls.back(), "show");
    // The fake now throws from the show call; the failure has to end up in the log instead of
    // reaching the caller.
    chatSdk.ThrowOnShow = true;
    EXPECT_NO_THROW(chat.Contact().Forget());
    EXPECT_TRUE(log.Contains("conversation unavailable"));
}

}  // namespace
}  // namespace landrix
