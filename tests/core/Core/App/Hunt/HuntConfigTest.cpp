/*
 * Checks how the hunt configuration is filled from JSON text and how a drop table becomes its
 * saved form. The first test populates one HuntConfig twice, so the second, partial text lands on
 * an object already holding defaults, and then passes the result through ToJson into a second
 * object. The second test builds a table in memory and reads the weights its save model starts
 * with.
 */
#include "core/Core/App/Hunt/Config/HuntConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/App/Hunt/Data/HuntItemDropSaveModel.h"
#include "core/Core/CoreTypes.h"
#include "engine/json/EngineTypes.h"

namespace landrix {
namespace {

// GoogleTest builds a new fixture for each test, so both registrations must tolerate being
// repeated within one process.
class HuntConfigTest : public ::testing::Test {
protected:
    HuntConfigTest() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
};

TEST_F(HuntConfigTest, AnEmptySectionReadsItsDefaultsAndAFullOneRoundTrips) {
    HuntConfig config;
    ASSERT_TRUE(ConfigHelper::PopulateFromJson(config, "{}"));
    EXPECT_EQ(config.Name(), "HuntConfig");
    EXPECT_EQ(config.MaxHuntTimeInSeconds, 86400);
    EXPECT_EQ(config.RewardsPeriod, 1200);
    EXPECT_EQ(config.QuickHuntSecondsAnalog, 18000);
    EXPECT_EQ(config.QuickHuntEnergyCost, 5);
    EXPECT_EQ(config.QuickHuntEnergyCyclesPerDay, 3);
    EXPECT_EQ(config.FirstHuntCurrency.Currency, "None");
    EXPECT_EQ(config.FirstHuntCurrency.BaseIncomePerMinute, 0.0f);
    EXPECT_EQ(config.SecondHuntCurrency.IncreasePercentPerLevelPassed, 1.0f);
    EXPECT_TRUE(config.ItemDrop.empty());

    // RewardPeriod and Amount are left out on purpose: the 3600 and 1 expected below come from the
    // defaults of the new list elements.
    ASSERT_TRUE(ConfigHelper::PopulateFromJson(config, R"({
        "RewardsPeriod": 600,
        "FirstHuntCurrency": {"Currency": "Money", "BaseIncomePerMinute": 2.5},
        "ItemDrop": [{"Name": "Forest", "Items": [{"ItemName": "Acorn", "Weight": 5}]}]
    })"));
    EXPECT_EQ(config.RewardsPeriod, 600);
    EXPECT_EQ(config.FirstHuntCurrency.IncreasePercentPerLevelPassed, 1.0f) << "a missing key keeps its default";
    ASSERT_EQ(config.ItemDrop.size(), 1u);
    EXPECT_EQ(config.ItemDrop[0].RewardPeriod, 3600);
    EXPECT_EQ(config.ItemDrop[0].Items[0].Amount, 1);

    HuntConfig copy;
    ASSERT_TRUE(ConfigHelper::PopulateFromJson(copy, ConfigHelper::ToJson(config)));
    // Comparing the texts covers each written field at once; the 2.5 below makes sure the value
    // itself survived.
    EXPECT_EQ(ConfigHelper::ToJson(copy), ConfigHelper::ToJson(config));
    EXPECT_EQ(copy.FirstHuntCurrency.BaseIncomePerMinute, 2.5f);
}

TEST_F(HuntConfigTest, ADropTablesSavedWeightsStartAtTheConfiguredWeights) {
    HuntItemDropModel table;
    table.Name = "Forest";
    // The values are name, weight and amount: {"A", 5, 2} ends as "A 5 0 2", and B, given no
    // amount, gets 1.
    table.Items = {{"A", 5, 2}, {"B", 1}};
    const HuntItemDropSaveModel saved(table);
    EXPECT_EQ(saved.Name, "Forest");
    ASSERT_EQ(saved.Items.size(), 2u);
    const auto text = [](const ItemSaveModel& item) {
        return item.ItemName + " " + std::to_string(item.BaseWeight) + " " + std::to_string(item.WeightIncrease) +
               " " + std::to_string(item.Amount);
    };
    EXPECT_EQ(text(saved.Items[0]), "A 5 0 2");
    EXPECT_EQ(text(saved.Items[1]), "B 1 0 1");
}

}  // namespace
}  // namespace landrix
