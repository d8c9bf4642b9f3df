/*
 * Checks the shop's stored and configured records: the profile's JSON form, configuration models
 * read from text, the counters of the daily series and the store receipt. The profile is looked at
 * first as a fresh object writes it and then through a full write and read. Configuration is
 * mostly tested in the reading direction, with keys left out to bring up the defaults. The daily
 * series takes its time from a clock object, so the test decides when time moves.
 */
#include <gtest/gtest.h>

#include "core/Core/App/InappShop/BundleConfigModel.h"
#include "core/Core/App/InappShop/DailyOffersSlotsModel.h"
#include "core/Core/App/InappShop/DailySeriesRewardModel.h"
#include "core/Core/App/InappShop/InAppShopProfile.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Monetization/Purchases/ReceiptsModels/StoreReceipt.h"
#include "core/Core/System/IInternetTime.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

class FixedServerTime final : public IInternetTime {
public:
    // Public and mutable so that a test can step the clock between two calls; the checks compare
    // against this field, not against a fixed date.
    DateTime Now = DateTime(2026, 4, 2, 9, 30, 0, DateTimeKind::Utc);
    DateTime ServerNow() const override { return Now; }
};

class InAppShopRecordsTest : public ::testing::Test {
protected:
    // Being static, this runs once before the first test of the suite, and the later tests rely on
    // the same registrations.
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
};

TEST_F(InAppShopRecordsTest, AFreshProfileIsWrittenWithItsDefaultsUnderThePropertyNames) {
    const InAppShopProfile profile;
    EXPECT_EQ(profile.Name(), "InAppShopProfile");
    const JsonValue json = Json::Write(profile);
    const JsonValue& reward = json.at("DailyReward");
    // Progress is written as an object holding Value, not as a bare number.
    EXPECT_EQ(reward.at("Progress").at("Value"), 0);
    EXPECT_EQ(reward.at("LastResetTime"), "1970-01-01T00:00:00.0000000");
    // The two times start differently: the last reset at 1970, the last collection at year 1. Both
    // are written with seven fractional digits.
    EXPECT_EQ(reward.at("LastCollectedTime"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(reward.at("IsWaitSkipped"), false);
    const JsonValue& offers = json.at("DailyOffers");
    EXPECT_EQ(offers.at("LastResetTime"), "1970-01-01T00:00:00.0000000");
    // An empty list is written as an empty array; the key is neither dropped nor null.
    EXPECT_EQ(offers.at("DailySlots"), JsonValue::array());
}

TEST_F(InAppShopRecordsTest, AProfileReadsBackWhatItWrote) {
    InAppShopProfile written;
    // Each value set here differs from its default, and the three dates differ from each other, so
    // a lost or swapped field shows up after reading.
    written.DailyReward.Progress.SetValue(4);
    written.DailyReward.LastResetTime = DateTime(2026, 1, 5, 8, 0, 0, DateTimeKind::Utc);
    written.DailyReward.LastCollectedTime = DateTime(2026, 1, 6, 8, 0, 0, DateTimeKind::Utc);
    written.DailyReward.IsWaitSkipped = true;
    written.DailyOffers.LastResetTime = DateTime(2026, 1, 7, DateTimeKind::Utc);
    written.DailyOffers.DailySlots.push_back({{"crystals_pack", "ShopOffer", 3, 10}, true});
    // A default slot after a filled one checks that an entry with nothing set keeps its place in
    // the list.
    written.DailyOffers.DailySlots.push_back({});

    InAppShopProfile read;
    ASSERT_TRUE(Json::PopulateFromText(read, Json::ToText(written)).Ok());
    EXPECT_EQ(read.DailyReward.Progress.Value(), 4);
    EXPECT_EQ(read.DailyReward.LastResetTime, written.DailyReward.LastResetTime);
    EXPECT_EQ(read.DailyReward.LastCollectedTime, written.DailyReward.LastCollectedTime);
    EXPECT_TRUE(read.DailyReward.IsWaitSkipped);
    EXPECT_EQ(read.DailyOffers.LastResetTime, written.DailyOffers.LastResetTime);
    ASSERT_EQ(read.DailyOffers.DailySlots.size(), 2u);
    const auto& slot = read.DailyOffers.DailySlots[0];
    EXPECT_EQ(slot.CurrentDailyOffer.ItemId, "crystals_pack");
    EXPECT_EQ(slot.CurrentDailyOffer.SpotName, "ShopOffer");
    EXPECT_EQ(slot.CurrentDailyOffer.Amount, 3);
    EXPECT_EQ(slot.CurrentDailyOffer.Weight, 10);
    EXPECT_TRUE(slot.IsPurchased);
    EXPECT_EQ(read.DailyOffers.DailySlots[1].CurrentDailyOffer.ItemId, "");
    EXPECT_FALSE(read.DailyOffers.DailySlots[1].IsPurchased);
}

TEST_F(InAppShopRecordsTest, ConfigurationRecordsReadTheirKeysAsSpelledAndKeepDefaultsForMissingOnes) {
    // Keys are matched exactly as the properties are spelled, SecondsTimoutBeforeReward and
    // PayedSkipSpotName included. Respelling a property would cut it off from texts that use the
    // present key and leave it at its default.
    const auto reward = Json::ReadText<DailySeriesRewardModel>(
        R"({"RewardType":"Crystals","RewardAmount":5,"SecondsTimoutBeforeReward":3600,)"
        R"("FreeSkipSpotName":"DailyFreeSkip","PayedSkipSpotName":"DailyPaidSkip"})");
    EXPECT_EQ(reward.RewardType, "Crystals");
    EXPECT_EQ(reward.RewardAmount, 5);
    EXPECT_EQ(reward.SecondsTimoutBeforeReward, 3600);
    EXPECT_EQ(reward.FreeSkipSpotName, "DailyFreeSkip");
    EXPECT_EQ(reward.PayedSkipSpotName, "DailyPaidSkip");
    // Writing has to use the same spelling as reading, so both directions are checked.
    const JsonValue rewardJson = Json::Write(reward);
    EXPECT_TRUE(rewardJson.contains("SecondsTimoutBeforeReward")) << rewardJson.dump();
    EXPECT_TRUE(rewardJson.contains("PayedSkipSpotName")) << rewardJson.dump();

    // Only one key is given: the missing product name becomes "None" rather than an empty string,
    // and the count becomes 0.
    const auto bundle = Json::ReadText<BundleConfigModel>(R"({"BlockerSpotName":"ShopBlocker"})");
    EXPECT_EQ(bundle.ProductName, "None");
    EXPECT_EQ(bundle.BlockerSpotName, "ShopBlocker");
    EXPECT_EQ(bundle.SpotCallTargetCount, 0);

    // DailyOffers occurs at two levels: the outer list holds slots, and each slot holds its own
    // list of offers. The empty second slot is kept with no offers, and the second offer, which
    // has no Amount, reads as 0.
    const auto slots = Json::ReadText<DailyOffersSlotsModel>(
        R"({"SecondsToReset":86400,"DailyOffers":[{"DailyOffers":[{"ItemId":"Money","SpotName":"Offer1",)"
        R"("Amount":50,"Weight":2},{"ItemId":"Crystals"}]},{}]})");
    EXPECT_EQ(slots.SecondsToReset, 86400);
    ASSERT_EQ(slots.DailyOffers.size(), 2u);
    ASSERT_EQ(slots.DailyOffers[0].DailyOffers.size(), 2u);
    EXPECT_EQ(slots.DailyOffers[0].DailyOffers[0].Amount, 50);
    EXPECT_EQ(slots.DailyOffers[0].DailyOffers[0].Weight, 2);
    EXPECT_EQ(slots.DailyOffers[0].DailyOffers[1].ItemId, "Crystals");
    EXPECT_EQ(slots.DailyOffers[0].DailyOffers[1].Amount, 0);
    EXPECT_TRUE(slots.DailyOffers[1].DailyOffers.empty());
    EXPECT_TRUE(Json::ReadText<DailyOffersSlotsModel>("{}").DailyOffers.empty());
}

TEST_F(InAppShopRecordsTest, TheDailySeriesCountsCollectedRewardsAndStartsOverOnReset) {
    FixedServerTime time;
    DailyRewardProgressModel series;
    // Set beforehand so that the check below proves that collecting clears it.
    series.IsWaitSkipped = true;
    series.RewardCollected(time);
    // Moving the clock makes the two collections differ, so the time check can only pass with the
    // stamp of the second one.
    time.Now = time.Now.AddHours(24);
    series.RewardCollected(time);
    EXPECT_EQ(series.Progress.Value(), 2);
    EXPECT_EQ(series.LastCollectedTime, time.Now);
    EXPECT_FALSE(series.IsWaitSkipped);

    // Raised again because collecting cleared it; otherwise the last check would say nothing about
    // Reset.
    series.IsWaitSkipped = true;
    time.Now = time.Now.AddHours(1);
    series.Reset(time);
    EXPECT_EQ(series.Progress.Value(), 0);
    EXPECT_EQ(series.LastResetTime, time.Now);
    // Reset puts the collection time at 1970, not at the year 1 that a fresh profile has.
    EXPECT_EQ(series.LastCollectedTime, DateTime(1970, 1, 1));
    EXPECT_FALSE(series.IsWaitSkipped);
}

TEST_F(InAppShopRecordsTest, AStoreReceiptIsIdentifiedByItsOrderAndKeepsTheExactPrice) {
    const StoreReceipt receipt("crystals_pack", "GPA.3312-0042", Decimal::Parse("4.99"), "EUR");
    // The product and the order id are read through the interface, while price and currency are
    // read from the concrete receipt.
    const IReceipt& asReceipt = receipt;
    EXPECT_EQ(asReceipt.ProductId(), "crystals_pack");
    EXPECT_EQ(asReceipt.TransactionID(), "GPA.3312-0042");
    // 4.99 has no exact binary floating-point form, so the price goes in as text and stays a
    // Decimal.
    EXPECT_EQ(receipt.Price().ToString(), "4.99");
    EXPECT_EQ(receipt.CurrencyCode(), "EUR");
}

}  // namespace
}  // namespace landrix
