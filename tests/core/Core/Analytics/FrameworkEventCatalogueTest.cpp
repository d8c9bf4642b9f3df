/*
 * Pins down the wire form of the framework's events: name, uniqueness, and the names, kinds, order
 * and JSON text of their parameters. Each CatalogueCase holds a function that builds an event and
 * the result expected from it. Two parameterized tests run over the table: one compares the event
 * itself, the other compares its parameter names with the entry the configuration editor uses. A
 * parameter that is added or renamed must therefore change in the event, in its case here and in
 * the editor's catalogue together. The plain tests at the end cover replacing a parameter, the
 * text form and the JSON of single values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/Core/Analytics/AnalyticsEventCatalogue.h"
#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/Analytics/Events/AdWatchEvent.h"
#include "core/Core/Analytics/Events/BannerClickEvent.h"
#include "core/Core/Analytics/Events/CurrencyAddEvent.h"
#include "core/Core/Analytics/Events/CurrencyRemoveEvent.h"
#include "core/Core/Analytics/Events/GameCloseEvent.h"
#include "core/Core/Analytics/Events/GameOpenEvent.h"
#include "core/Core/Analytics/Events/GdprHidedWithResultEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEventAF.h"
#include "core/Core/Analytics/Events/RegisterEvent.h"
#include "core/Core/Analytics/Events/RetentionHalfHourEvent.h"
#include "core/Core/Analytics/Events/TutorialFinishEvent.h"
#include "core/Core/Analytics/Events/TutorialStartEvent.h"
#include "core/Core/Analytics/Events/TutorialStepCompleteEvent.h"
#include "core/Core/CoreTypes.h"

namespace landrix {
namespace {

// "name:kind" per parameter, in order.
std::string Kinds(const AnalyticsParams& params) {
    // The position is the index of the alternative held by the value, so this list must follow the
    // order in which the value type declares its alternatives. Adding or moving one there needs
    // the same change here, and the index must stay within 0 to 6.
    static const char* const names[] = {"null", "text", "int32", "int64", "float", "decimal", "dictionary"};
    std::string text;
    for (const auto& [name, value] : params) {
        // The space goes between entries only, so an event without parameters gives an empty
        // string.
        if (!text.empty()) text += ' ';
        text += name + ":" + names[value.Value().index()];
    }
    return text;
}

struct CatalogueCase {
    const char* label;
    // A function rather than a finished event, so that each test builds its own and does so after
    // SetUpTestSuite has registered the core types, not while the table is being set up.
    std::function<std::unique_ptr<AnalyticsEvent>()> make;
    // Also the key by which the editor's catalogue is searched, so it must match the entry there
    // exactly.
    std::string wireName;
    bool unique;
    // In the format Kinds returns. In the CurrencyAdd case the level is passed as the number 4,
    // and "level_number:text" requires it to be sent as text.
    std::string kinds;
    // The parameters as the own backend's record holds them.
    std::string json;
};

class FrameworkEventCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    static void SetUpTestSuite() { RegisterCoreTypes(); }
};

TEST_P(FrameworkEventCatalogueTest, WireNameUniquenessAndParametersInOrder) {
    const auto& c = GetParam();
    const auto event = c.make();
    EXPECT_EQ(event->Names().Name, c.wireName);
    // None of the events in the table has a separate override name; it equals the plain name.
    EXPECT_EQ(event->Names().OverrideName, c.wireName);
    EXPECT_EQ(event->IsUnique(), c.unique);
    // Checked besides the JSON because the JSON cannot tell an int32 from an int64 or a float from
    // a decimal: 61500 looks the same in both integer kinds.
    EXPECT_EQ(Kinds(event->GetParams()), c.kinds);
    // The events are not logged here, so game_time, which shows up in the records of logged
    // events, is not among the parameters.
    EXPECT_EQ(event->GetParams().ToJsonText(), c.json);
}

// The configuration editor offers exactly the parameters the event sends, so a switch never
// names a parameter that does not exist and none goes unswitchable.
TEST_P(FrameworkEventCatalogueTest, TheEditorsCatalogueListsTheParametersTheEventSends) {
    const auto& c = GetParam();
    const auto event = c.make();
    // Sets are compared, so the order in the editor's list is free; the order on the wire is fixed
    // by the test above.
    std::set<std::string> sent;
    for (const auto& [name, value] : event->GetParams()) sent.insert(name);
    const auto& entries = AnalyticsEventCatalogue::Entries();
    // Looked up by wire name, so the two Ad Revenue cases share one entry, while the two purchase
    // events need one each because their names differ.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& candidate) { return candidate.Name == c.wireName; });
    // Stops the test here when the event has no entry, since the next line reads through the
    // iterator.
    ASSERT_NE(entry, entries.end()) << c.wireName;
    EXPECT_EQ(std::set<std::string>(entry->Parameters.begin(), entry->Parameters.end()), sent);
}

// The AdWatch case expects these as origin "shop_spot", item "coins", demand 3 and progress 1. At
// namespace scope its lambda can use the object without capturing it.
const AdPlacementInfo placement("shop_spot", "coins", 3, 1);

// Only REGISTER is marked unique; the retention event is not, although a run reports it at most
// once. The tutorial's duration of 5000000000 is above the int32 limit of 2147483647, so a
// narrower type would change the number. GameClose's 61500 would fit an int32, and there it is the
// kinds text that demands an int64.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, FrameworkEventCatalogueTest,
    ::testing::Values(
        CatalogueCase{
            "AdRevenue",
            [] {
                // The currency is not among the arguments: the event puts in "USD" itself, between
                // the country and the instance id. A missing lifetime revenue is still listed, as
                // null, so the set of names does not depend on the data.
                return std::make_unique<AdRevenueEvent>(AdWatchResultType::Success, "net", 2, "auction",
                                                        0.0123, "banner", "exact", "inst", "DE", "creative",
                                                        "attr-1", "android", std::nullopt);
            },
            "Ad Revenue", false,
            "result:text demandSource:text impressionDepth:int32 impressionId:text netPayout:float "
            "placementType:text priceAccuracy:text instanceName:text countryCode:text currency:text "
            "instanceId:text attribution_id:text platform:text lifetimeRevenue:null",
            R"({"result":"Success","demandSource":"net","impressionDepth":2,"impressionId":"auction",)"
            R"("netPayout":0.0123,"placementType":"banner","priceAccuracy":"exact","instanceName":"inst",)"
            R"("countryCode":"DE","currency":"USD","instanceId":"creative","attribution_id":"attr-1",)"
            R"("platform":"android","lifetimeRevenue":null})"},
        CatalogueCase{
            "AdRevenueWithoutRevenue",
            [] {
                // The reverse of the case above: no payout but a lifetime revenue of 1.5, so null
                // and float change places in the kinds. The empty strings and the depth of -1 must
                // go out as they are and not be dropped.
                return std::make_unique<AdRevenueEvent>(AdWatchResultType::Aborted, "", -1, "", std::nullopt,
                                                        "", "", "", "", "", "", "", 1.5);
            },
            "Ad Revenue", false,
            "result:text demandSource:text impressionDepth:int32 impressionId:text netPayout:null "
            "placementType:text priceAccuracy:text instanceName:text countryCode:text currency:text "
            "instanceId:text attribution_id:text platform:text lifetimeRevenue:float",
            R"({"result":"Aborted","demandSource":"","impressionDepth":-1,"impressionId":"",)"
            R"("netPayout":null,"placementType":"","priceAccuracy":"","instanceName":"",)"
            R"("countryCode":"","currency":"USD","instanceId":"","attribution_id":"",)"
            R"("platform":"","lifetimeRevenue":1.5})"},
        CatalogueCase{
            "AdWatch",
            [] {
                // The segment is sent in lower case, "external", while the result and the mechanic
                // keep their capitals.
                return std::make_unique<AdWatchEvent>(AdWatchResultType::Success,
                                                      AdWatchSegmentType::External, placement,
                                                      AdWatchMechanicType::Interstitial, "42");
            },
            "Ad Watch", false,
            "result:text type:text origin:text item:text demand:int32 progress:int32 mechanic_type:text "
            "impressionId:text",
            R"({"result":"Success","type":"external","origin":"shop_spot","item":"coins","demand":3,)"
            R"("progress":1,"mechanic_type":"Interstitial","impressionId":"42"})"},
        CatalogueCase{"BannerClick", [] { return std::make_unique<BannerClickEvent>("c-7"); }, "Banner Click",
                      false, "id:text", R"({"id":"c-7"})"},
        CatalogueCase{
            "CurrencyAdd",
            [] { return std::make_unique<CurrencyAddEvent>("coins", "level", "win", 5, 105, 4, "coins"); },
            "Currency Add", false,
            "type:text source_type:text source_id:text amount:int32 balance:int32 id:text level_number:text",
            R"({"type":"coins","source_type":"level","source_id":"win","amount":5,"balance":105,)"
            R"("id":"coins","level_number":"4"})"},
        CatalogueCase{
            "CurrencyRemove",
            [] { return std::make_unique<CurrencyRemoveEvent>("gems", "shop", "pack", 2, 0, 1, "x"); },
            "Currency Remove", false,
            "type:text source_type:text source_id:text amount:int32 balance:int32 id:text level_number:text",
            R"({"type":"gems","source_type":"shop","source_id":"pack","amount":2,"balance":0,)"
            R"("id":"x","level_number":"1"})"},
        CatalogueCase{"GdprHidedWithResult",
                      [] { return std::make_unique<GdprHidedWithResultEvent>(GdprState::Declined); },
                      "Start Privacy Close", false, "Result:text", R"({"Result":"Declined"})"},
        CatalogueCase{
            "InappPurchase",
            [] {
                // Two prices are sent: 4.99 with no currency beside it, and 5.49 together with
                // EUR, as amountUser and currencyUser. Being decimals, they appear in the JSON
                // with exactly these digits.
                return std::make_unique<InappPurchaseEvent>("starter", Decimal::Parse("4.99"),
                                                            PaymentType::Offer, "EUR", Decimal::Parse("5.49"),
                                                            "p1", "t1");
            },
            "Payment", false,
            "pack:text amount:decimal extra:text currencyUser:text amountUser:decimal product:text id:text",
            R"({"pack":"starter","amount":4.99,"extra":"Offer","currencyUser":"EUR","amountUser":5.49,)"
            R"("product":"p1","id":"t1"})"},
        CatalogueCase{
            "InappPurchaseAF",
            [] {
                // Built from the same kind of arguments as the Payment case, but the second price
                // goes out as currency and revenue instead of currencyUser and amountUser, under
                // the purchase name the attribution SDK defines.
                return std::make_unique<InappPurchaseEventAF>("starter", Decimal::Parse("4.99"),
                                                              PaymentType::Bundle, "EUR",
                                                              Decimal::Parse("5.49"), "p1", "t1");
            },
            std::string(AttributionSdkNames::PurchaseEvent), false,
            "pack:text amount:decimal extra:text currency:text revenue:decimal product:text id:text",
            R"({"pack":"starter","amount":4.99,"extra":"Bundle","currency":"EUR","revenue":5.49,)"
            R"("product":"p1","id":"t1"})"},
        CatalogueCase{"Register", [] { return std::make_unique<RegisterEvent>(); }, "REGISTER", true, "",
                      "{}"},
        CatalogueCase{"TutorialStart", [] { return std::make_unique<TutorialStartEvent>("first"); },
                      "Tutorial Start", false, "id:text", R"({"id":"first"})"},
        CatalogueCase{"TutorialStepComplete",
                      [] { return std::make_unique<TutorialStepCompleteEvent>("first", "drag", 7); },
                      "Tutorial Step Complete", false, "id:text step:text duration_gametime:int32",
                      R"({"id":"first","step":"drag","duration_gametime":7})"},
        CatalogueCase{
            "TutorialFinish", [] { return std::make_unique<TutorialFinishEvent>("first", 5000000000LL); },
            "Tutorial Finish", false, "id:text duration:int64", R"({"id":"first","duration":5000000000})"},
        CatalogueCase{"GameOpen", [] { return std::make_unique<GameOpenEvent>(3); }, "Game Open", false,
                      "session_number:int32", R"({"session_number":3})"},
        CatalogueCase{"GameClose", [] { return std::make_unique<GameCloseEvent>(3, 61500); }, "Game Close",
                      false, "session_number:int32 duration:int64",
                      R"({"session_number":3,"duration":61500})"},
        CatalogueCase{"RetentionHalfHour", [] { return std::make_unique<RetentionHalfHourEvent>(); },
                      "Retention 30 min", false, "", "{}"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AnalyticsEventTest, AddingANameAgainReplacesItsValueInItsPlace) {
    GameCloseEvent event(1, 10);
    // The new value is a text where the old one was a number, so a replacement may change the
    // kind. The name keeps its first place, ahead of duration.
    event.AddParam("session_number", std::string("again"));
    // A new name goes to the end, and a null value is kept as a parameter instead of being left
    // out.
    event.AddParam("extra", nullptr);
    EXPECT_EQ(event.GetParams().ToJsonText(), R"({"session_number":"again","duration":10,"extra":null})");
}

TEST(AnalyticsEventTest, TextFormListsEachParameterOrSaysEmpty) {
    // The wire name comes first and the class name follows in brackets. Each parameter ends with a
    // line break, the last one too.
    EXPECT_EQ(GameCloseEvent(2, 5).ToString(),
              "Game Close (GameCloseEvent) with params:\nsession_number: 2\nduration: 5\n");
    // Without parameters the word Empty takes the place of the list, so the text does not just
    // stop after the heading.
    EXPECT_EQ(RetentionHalfHourEvent().ToString(),
              "Retention 30 min (RetentionHalfHourEvent) with params:\nEmpty\n");
}

TEST(AnalyticsValueTest, JsonTextOfEachKind) {
    struct Case {
        AnalyticsValue value;
        std::string json;
        // Differs from the JSON form only for the text value, which appears here without the outer
        // quotes and the escapes.
        std::string plain;
    };
    // A float is written with the fewest digits that give it back: 0.1f is really about
    // 0.10000000149 and must still read 0.1. Infinity has no JSON number, so it becomes a quoted
    // word in both forms. 1 << 40 needs more than 32 bits, the decimal 2.50 keeps its last zero,
    // and a dictionary is written as a nested object with its names in the order given.
    const Case cases[] = {
        {AnalyticsValue(0.0123f), "0.0123", "0.0123"},
        {AnalyticsValue(0.1f), "0.1", "0.1"},
        {AnalyticsValue(std::numeric_limits<float>::infinity()), "\"Infinity\"", "\"Infinity\""},
        {AnalyticsValue(std::int64_t{1} << 40), "1099511627776", "1099511627776"},
        {AnalyticsValue(Decimal::Parse("2.50")), "2.50", "2.50"},
        {AnalyticsValue("say \"hi\""), R"("say \"hi\"")", "say \"hi\""},
        {AnalyticsValue(nullptr), "null", "null"},
        {AnalyticsValue(AnalyticsParams{{"Wood", 3}, {"Stone", Decimal::Parse("0.5")}}),
         R"({"Wood":3,"Stone":0.5})", R"({"Wood":3,"Stone":0.5})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToJsonText(), c.json);
        EXPECT_EQ(c.value.ToPlainText(), c.plain);
    }
}

}  // namespace
}  // namespace landrix
