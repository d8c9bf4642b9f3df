#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEvent.h"
#include "tests/core/Core/Analytics/AnalyticsFixture.h"

namespace landrix {
namespace {

// Events of the game's shape, made here so the table does not depend on the game.
class LevelStartTestEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Level Start"};
    explicit LevelStartTestEvent(int level) : AnalyticsEvent(Attribute) { AddParam("level", level); }
};
// Mixes numbers, text and a nested object, because the drivers write the nested one differently:
// the own record keeps it as JSON inside the value, while the two SDKs show it as JSON text.
class LevelEndTestEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Level End"};
    LevelEndTestEvent() : AnalyticsEvent(Attribute) {
        AddParam("level", 2);
        AddParam("result", "Win");
        AddParam("goal", AnalyticsParams{{"Wood", 12}});
        AddParam("steps", 9);
    }
};

// Only the revenue varies between cases. An empty value stands for an ad whose payout is unknown,
// and the final argument is always left empty, which shows up as a null lifetimeRevenue.
std::unique_ptr<AnalyticsEvent> Revenue(std::optional<double> revenue) {
    return std::make_unique<AdRevenueEvent>(AdWatchResultType::Success, "net", 1, "auction", revenue,
                                            "banner", "exact", "inst", "DE", "creative", "attr-1", "android",
                                            std::nullopt);
}

struct DriverCase {
    // Becomes the test's name through the generator at the end of the table, so it must be unique
    // and hold only characters that a GoogleTest name allows.
    const char* label;
    // A factory rather than an event, since the table's entries are copied and a unique_ptr could
    // not be.
    std::function<std::unique_ptr<AnalyticsEvent>()> make;
    // Changes the configuration before the drivers start; null leaves the fixture's configuration
    // as it is.
    std::function<void(AnalyticsConfig&)> configure;
    // Calls with {t} standing for the played time the event was logged at.
    std::vector<std::string> ownValues;
    // An empty list here, as in the other two, means that the service must receive nothing.
    std::vector<std::string> attribution;
    std::vector<std::string> cloud;
};

class AnalyticsDriversTest : public testing::AnalyticsFixture,
                             public ::testing::WithParamInterface<DriverCase> {};

// Replaces every {t}, so with 42 played "game_time: {t}" becomes "game_time: 42". The search
// restarts from the beginning each time and ends because digits never form a new {t}.
std::string WithTime(std::string text, std::int64_t played) {
    for (auto at = text.find("{t}"); at != std::string::npos; at = text.find("{t}"))
        text.replace(at, 3, std::to_string(played));
    return text;
}

// Runs one table entry: the profiles start, the entry's configuration is applied, then the drivers
// and the hub start, and a single event is logged and compared in all three forms.
TEST_P(AnalyticsDriversTest, EachServiceReceivesTheEventInItsOwnForm) {
    const auto& c = GetParam();
    StartProfiles();
    if (c.configure) c.configure(analyticsConfig);
    StartDrivers();
    Start(hub);
    // Starting up leaves calls of its own in the recorders; clearing them leaves just what the
    // event causes.
    events.Sent.clear();
    cloudSdk.Calls.clear();
    attributionSdk.Calls.clear();

    hub.LogEvent(*c.make());
    // Read straight after logging, with no frame run in between, so it matches the time stamped on
    // the event.
    const std::int64_t playedAt = played.GetPlayedTime();

    std::vector<std::string> own;
    // Compared as dumped text, so the order of the keys counts as well as their values.
    for (const auto& record : Records()) own.push_back(record.at("value").dump());
    std::vector<std::string> expectedOwn, expectedAttribution, expectedCloud;
    for (const auto& text : c.ownValues) expectedOwn.push_back(WithTime(text, playedAt));
    for (const auto& text : c.attribution) expectedAttribution.push_back(WithTime(text, playedAt));
    for (const auto& text : c.cloud) expectedCloud.push_back(WithTime(text, playedAt));
    EXPECT_EQ(own, expectedOwn);
    EXPECT_EQ(AttributionEvents(), expectedAttribution);
    EXPECT_EQ(CloudEvents(), expectedCloud);
}

// Builds a filter entry for one event name: the parameters to leave out, and whether the event is
// dropped altogether.
AnalyticsDriverConfig::EventData Rule(std::string name, std::set<std::string> disabled, bool fully = false) {
    return {std::move(name), std::move(disabled), fully};
}

// Each entry lists its expectations in the order own records, attribution, cloud. The cloud form
// replaces the space in an event name with an underscore, so "Level Start" arrives as
// "Level_Start", while the filter rules use the original name for every driver.
INSTANTIATE_TEST_SUITE_P(
    EventsByDriver, AnalyticsDriversTest,
    ::testing::Values(
        DriverCase{"LevelStart",
                   [] { return std::make_unique<LevelStartTestEvent>(3); },
                   nullptr,
                   {R"({"level":3,"game_time":{t}})"},
                   {"event Level Start {level: 3, game_time: {t}}"},
                   {"event Level_Start {level: 3, game_time: {t}}"}},
        DriverCase{
            "ParameterDisabledInOneDriverOnly",
            [] { return std::make_unique<LevelEndTestEvent>(); },
            [](AnalyticsConfig& config) {
                // The rule belongs to the attribution driver alone, so "steps" disappears there
                // and stays in the own record and the cloud event.
                config.AttributionDriverData.EventsData.insert(Rule("Level End", {"steps"}));
            },
            {R"({"level":2,"result":"Win","goal":{"Wood":12},"steps":9,"game_time":{t}})"},
            {"event Level End {level: 2, result: Win, goal: {\"Wood\":12}, game_time: {t}}"},
            {"event Level_End {level: 2, result: Win, goal: {\"Wood\":12}, steps: 9, game_time: {t}}"}},
        DriverCase{"FullyDisabledInOneDriver",
                   [] { return std::make_unique<LevelStartTestEvent>(1); },
                   [](AnalyticsConfig& config) {
                       // The last argument drops the whole event for the cloud driver, with no
                       // parameter named; the other two still get it.
                       config.CloudAnalyticsDriverData.EventsData.insert(Rule("Level Start", {}, true));
                   },
                   {R"({"level":1,"game_time":{t}})"},
                   {"event Level Start {level: 1, game_time: {t}}"},
                   {}},
        DriverCase{"ARuleWithoutSenseChangesNothing",
                   [] { return std::make_unique<LevelStartTestEvent>(1); },
                   [](AnalyticsConfig& config) {
                       // Names no parameter and does not disable the event, so the event must pass
                       // unchanged.
                       config.CloudAnalyticsDriverData.EventsData.insert(Rule("Level Start", {}));
                   },
                   {R"({"level":1,"game_time":{t}})"},
                   {"event Level Start {level: 1, game_time: {t}}"},
                   {"event Level_Start {level: 1, game_time: {t}}"}},
        DriverCase{"DisabledDriverSendsNothing",
                   [] { return std::make_unique<LevelStartTestEvent>(1); },
                   [](AnalyticsConfig& config) { config.AttributionDriverData.Enabled = false; },
                   {R"({"level":1,"game_time":{t}})"},
                   {},
                   {"event Level_Start {level: 1, game_time: {t}}"}},
        DriverCase{
            "AdRevenue",
            [] { return Revenue(0.0123); },
            nullptr,
            {R"({"result":"Success","demandSource":"net","impressionDepth":1,"impressionId":"auction","netPayout":0.0123,)"
             R"("placementType":"banner","priceAccuracy":"exact","instanceName":"inst","countryCode":"DE","currency":"USD",)"
             R"("instanceId":"creative","attribution_id":"attr-1","platform":"android","lifetimeRevenue":null,"game_time":{t}})"},
            {"revenue net mediation USD 0.0123 {result: \"Success\", demandSource: \"net\", impressionDepth: "
             "1, "
             "impressionId: \"auction\", netPayout: 0.0123, placementType: \"banner\", priceAccuracy: "
             "\"exact\", "
             "instanceName: \"inst\", countryCode: \"DE\", currency: \"USD\", instanceId: \"creative\", "
             "attribution_id: \"attr-1\", platform: \"android\", lifetimeRevenue: null, game_time: {t}}"},
            {"event ad_impression {currency: USD, platform: android, ad_source: net, value: 0.0123d}",
             "event ad_impression_1 {currency: USD, platform: android, ad_source: net, value: 0.0123d}"}},
        DriverCase{"AdRevenueWithoutItsParameters",
                   [] { return Revenue(std::nullopt); },
                   [](AnalyticsConfig& config) {
                       // These thirteen names are all of the event's parameters except netPayout
                       // and the added game_time, so only those two remain. The network and
                       // currency that the revenue call takes from the parameters become empty,
                       // and the missing payout becomes 0.
                       config.AttributionDriverData.EventsData.insert(
                           Rule("Ad Revenue",
                                {"demandSource", "currency", "result", "impressionDepth", "impressionId",
                                 "placementType", "priceAccuracy", "instanceName", "countryCode",
                                 "instanceId", "attribution_id", "platform", "lifetimeRevenue"}));
                       // These are the four parameters the cloud's ad_impression events are filled
                       // from. Without them both events are still sent, with empty text and a
                       // value of 0.
                       config.CloudAnalyticsDriverData.EventsData.insert(
                           Rule("Ad Revenue", {"currency", "platform", "demandSource", "netPayout"}));
                       // With its driver disabled the own service gets no record, hence the empty
                       // first list.
                       config.QuenbylyticDriverData.Enabled = false;
                   },
                   {},
                   {"revenue  mediation  0 {netPayout: null, game_time: {t}}"},
                   {"event ad_impression {currency: , platform: , ad_source: , value: 0d}",
                    "event ad_impression_1 {currency: , platform: , ad_source: , value: 0d}"}},
        DriverCase{
            "Payment",
            [] {
                // The two prices differ on purpose: the cloud purchase has to report the player's
                // own currency and amount, EUR 5.49, and not the base price of 4.99, while the
                // attribution event carries both.
                return std::make_unique<InappPurchaseEvent>("starter", Decimal::Parse("4.99"),
                                                            PaymentType::Offer, "EUR", Decimal::Parse("5.49"),
                                                            "p1", "t1");
            },
            [](AnalyticsConfig& config) { config.QuenbylyticDriverData.Enabled = false; },
            {},
            {"event Payment {pack: starter, amount: 4.99, extra: Offer, currencyUser: EUR, amountUser: 5.49, "
             "product: p1, id: t1, game_time: {t}}"},
            {"event in_app_purchase_1 {AnalyticsParameterCurrency: EUR, AnalyticsParameterValue: 5.49d}"}}),
    [](const auto& info) { return std::string(info.param.label); });

class AnalyticsDriverTest : public testing::AnalyticsFixture {};

// Looks at the envelope around the event, which the table above skips because it compares only the
// "value" part.
TEST_F(AnalyticsDriverTest, TheOwnRecordCarriesTheNameThePlayerAndTheDeviceTime) {
    StartAll();
    events.Sent.clear();
    hub.LogEvent(LevelStartTestEvent(4));
    ASSERT_EQ(events.Sent.size(), 1u);
    const auto record = Records().at(0);
    EXPECT_EQ(record.at("event_name"), "Level Start");
    EXPECT_EQ(record.at("user_id"), PlayerId);
    EXPECT_EQ(record.at("event_time"), 1777636800000LL);
    // Checked on the raw text, whose first 15 characters are the opening of the array and the
    // first key.
    EXPECT_EQ(events.Sent[0].substr(0, 15), R"([{"event_name":)") << "keys in their order";
}

// An event logged too early must keep the played time of its logging, not of its delivery. Thirty
// frames on each side of the first event make the two times differ, and the first must still
// arrive ahead of the second.
TEST_F(AnalyticsDriverTest, AnEventBeforeTheDriversStartArrivesFirstWithThePlayedTimeItWasLoggedAt) {
    StartProfiles();
    loop.Frames(30);
    hub.LogEvent(LevelStartTestEvent(1));
    const std::int64_t firstAt = played.GetPlayedTime();
    EXPECT_TRUE(CloudEvents().empty()) << "held until the driver is ready";
    EXPECT_EQ(cloud.QueuedCount(), 1u);
    loop.Frames(30);
    // Starting the drivers empties the queue, so the first event is sent before the next one is
    // logged.
    StartDrivers();
    hub.LogEvent(LevelStartTestEvent(2));
    const std::int64_t secondAt = played.GetPlayedTime();
    ASSERT_GT(secondAt, firstAt);
    EXPECT_EQ(CloudEvents(),
              (std::vector<std::string>{
                  "event Level_Start {level: 1, game_time: " + std::to_string(firstAt) + "}",
                  "event Level_Start {level: 2, game_time: " + std::to_string(secondAt) + "}"}));
    EXPECT_EQ(cloud.QueuedCount(), 0u);
}

// Debug mode needs both the flag and a build other than Release: Release with the flag is off,
// Development with it is on, and Stage without it is off.
TEST_F(AnalyticsDriverTest, AttributionDebugModeOnlyOutsideReleaseAndWhenAskedFor) {
    StartProfiles();
    analyticsConfig.AttributionDriverData.DevKey = "dev-key";
    analyticsConfig.AttributionDriverData.AppId = "app-1";
    struct Case {
        BuildEnvironment environment;
        bool isDebug;
        const char* expected;
    };
    for (const Case& c : {Case{BuildEnvironment::Release, true, "debug off"},
                          Case{BuildEnvironment::Development, true, "debug on"},
                          Case{BuildEnvironment::Stage, false, "debug off"}}) {
        // A fresh SDK and driver for each case, so the whole start-up sequence can be compared:
        // debug mode, then the user, then init with the key and app id, then start.
        testing::RecordingAttributionSdk sdk;
        AttributionDriver driver;
        analyticsConfig.AttributionDriverData.IsDebug = c.isDebug;
        driver.Construct(analyticsConfig, userInfo, played, sdk, &common);
        driver.SetEnvironment(c.environment);
        Start(driver);
        EXPECT_EQ(sdk.Calls,
                  (std::vector<std::string>{c.expected, "user player-7", "init dev-key app-1", "start"}))
            << static_cast<int>(c.environment);
    }
}

// The missing dependency is set before start-up, so the cloud initializer fails and its driver
// with it. The event already queued is discarded and counted in the error, and the later one is
// dropped as well, while the other two services receive both.
TEST_F(AnalyticsDriverTest, WithoutTheHostedSuiteItsDriverFailsAndDropsWhileTheOthersGoOn) {
    cloudSdk.Status = CloudDependencyStatus::UnavailableMissing;
    StartProfiles();
    hub.LogEvent(LevelStartTestEvent(1));
    StartDrivers();
    EXPECT_EQ(cloudSdkInitializer.State(), ServiceState::Failed);
    EXPECT_EQ(cloud.State(), ServiceState::Failed);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Analytics failed to load. Skip all delayed events. Total count is: 1"));
    hub.LogEvent(LevelStartTestEvent(2));
    EXPECT_TRUE(CloudEvents().empty());
    EXPECT_EQ(AttributionEvents().size(), 2u);
    EXPECT_EQ(events.Sent.size(), 2u);
}

TEST_F(AnalyticsDriverTest, UserPropertiesReachOnlyTheDriversThatListThem) {
    StartAll();
    // Filled in after the drivers have started, so the test relies on the list being looked up
    // when properties arrive. "age" is not in it, which leaves the "tier" call as the last one
    // recorded.
    analyticsConfig.CloudAnalyticsDriverData.Properties = {"tier"};
    hub.LogUserProperties(AnalyticsParams{{"tier", "gold"}, {"age", 30}});
    EXPECT_EQ(cloudSdk.Calls.back(), "property tier gold");
}

}  // namespace
}  // namespace landrix
