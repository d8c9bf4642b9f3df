#include "core/Core/App/Config/CommonConfigDrawer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameTypes.h"
#include "Scripts/CoreIntegration/GameTypes.h"
#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/CoreTypes.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/Application.h"
#include "engine/gui/RecordingGui.h"
#include "engine/json/EngineTypes.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using Settings = std::shared_ptr<CurrencySettings>;

// The common section's editor over the game's marked enumerations: the framework's currencies
// (Soft, Hard) before the game's (None, Money, Crystals), and the on/off item NoAds.
class CommonConfigDrawerTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path()}};
    Prefs prefs{"DebugMenu"};
    RecordingGui gui;
    CommonConfig config;
    CommonConfigDrawer drawer;

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        RegisterCoreGameTypes();
        RegisterGameTypes();
    }

    void Pass() {
        gui.RunPass([this](IGui&) { drawer.Draw(prefs, config, {}); });
    }
    static std::vector<std::string> Names(const std::vector<Settings>& records) {
        std::vector<std::string> names;
        for (const auto& record : records) names.push_back(record->Name);
        return names;
    }
    // The occurrence, among the text controls without a row label, of the editable one showing `text`.
    int UnlabelledText(const std::string& text) const {
        int occurrence = 0;
        for (const auto& element : gui.LastPass().Elements) {
            if (element.Kind != GuiElementKind::TextField && element.Kind != GuiElementKind::TextArea) continue;
            if (!element.RowLabel.empty()) continue;
            if (element.Enabled && element.Value == text) return occurrence;
            ++occurrence;
        }
        return -1;
    }
    // After the first pass.
    Settings& Money() { return config.Currencies.at(3); }
    void OpenMoney() {
        Pass();
        gui.Press("...", 3);
        Pass();
    }
};

TEST_F(CommonConfigDrawerTest, TheFirstDrawBringsTheListsIntoLineWithTheMarkedEnumerations) {
    auto money = std::make_shared<CurrencySettings>("Money");
    money->Default = 100;
    money->TrackIncome = false;
    money->OtherIcons = {{"big", CatalogRef("g1")}, {"small", CatalogRef("g2")}};
    auto firstHard = std::make_shared<CurrencySettings>("Hard");
    auto secondHard = std::make_shared<CurrencySettings>("Hard");
    auto noAds = config.NonConsumables.front();
    config.Currencies = {money, std::make_shared<CurrencySettings>("Gone"), firstHard, secondHard};
    Pass();
    EXPECT_EQ(Names(config.Currencies), (std::vector<std::string>{"Soft", "Hard", "None", "Money", "Crystals"}));
    EXPECT_EQ(config.Currencies[1], firstHard);
    EXPECT_EQ(config.Currencies[3], money);
    EXPECT_EQ(money->Default, 100);
    EXPECT_FALSE(money->TrackIncome);
    EXPECT_EQ(money->OtherIcons.size(), 2u);
    const auto& soft = *config.Currencies[0];
    EXPECT_EQ(soft.Default, 0);
    EXPECT_EQ(soft.ValueType, CurrencyValueType::Currency);
    EXPECT_TRUE(soft.TrackIncome && soft.TrackExpense);
    EXPECT_TRUE(soft.OtherIcons.empty());
    // The section's own "NoAds" is the member "noads": the very record stays.
    ASSERT_EQ(config.NonConsumables.size(), 1u);
    EXPECT_EQ(config.NonConsumables.front(), noAds);

    // Once per editor: later changes are left alone.
    config.Currencies.push_back(std::make_shared<CurrencySettings>("Later"));
    Pass();
    EXPECT_EQ(config.Currencies.size(), 6u);
}

TEST_F(CommonConfigDrawerTest, RowsShowTheNameReadOnlyAndTheDefaultOnlyForCurrenciesCountedAsAmounts) {
    Pass();
    config.Currencies[1]->ValueType = CurrencyValueType::Timer;
    Pass();
    int defaults = 0;
    for (const auto& element : gui.LastPass().Elements)
        if (element.Kind == GuiElementKind::TextArea && element.RowLabel == "Default:") ++defaults;
    // Five currencies, one of them a timer; on/off items never show one.
    EXPECT_EQ(defaults, 4);
    const GuiElement* name = gui.Find(GuiElementKind::TextField, "", 0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Value, "Soft");
    EXPECT_FALSE(name->Enabled);
    gui.EditText("", "Renamed", 0);
    Pass();
    EXPECT_EQ(config.Currencies[0]->Name, "Soft");
    EXPECT_FALSE(gui.Unanswered().empty());

    // Soft, None, Money: the timer Hard has no field.
    gui.EditText("Default:", "25", 2);
    Pass();
    EXPECT_EQ(Money()->Default, 25);

    // Saved as the Configs entry saves, and read back as the next start reads it.
    ConfigHelper::SaveSectionToPersistentData(config);
    CommonConfig reread;
    ASSERT_TRUE(ConfigHelper::TryPopulateFromPersistentDataTo(reread));
    EXPECT_EQ(Names(reread.Currencies), (std::vector<std::string>{"Soft", "Hard", "None", "Money", "Crystals"}));
    EXPECT_EQ(reread.GetCurrencySettings("Money")->Default, 25);
    EXPECT_EQ(reread.GetCurrencySettings("Hard")->ValueType, CurrencyValueType::Timer);
}

TEST_F(CommonConfigDrawerTest, DetailsEditTheTrackingFlagsAndTheIconsOfCurrenciesOnly) {
    OpenMoney();
    Money()->DefaultIcon = CatalogRef("coin", "sprite");
    gui.Press("Track Income");
    gui.Press("↺");
    Pass();
    EXPECT_FALSE(Money()->TrackIncome);
    EXPECT_FALSE(Money()->DefaultIcon.RuntimeKeyIsValid());
    // On/off items open to their flags and default icon, with no icon rows.
    gui.Press("...", 5);
    Pass();
    Pass();
    int plusButtons = 0;
    for (const auto& element : gui.LastPass().Elements)
        if (element.Kind == GuiElementKind::Button && element.Text == "+") ++plusButtons;
    EXPECT_EQ(plusButtons, 1);
}

TEST_F(CommonConfigDrawerTest, IconKeysRenameOntoFreeKeysOnlyAndKeepJustTheGuid) {
    OpenMoney();
    Money()->OtherIcons = {{"big", CatalogRef("g1", "part")}, {"small", CatalogRef("g2")}};
    Pass();
    // Typing "small" into the key "big" would wipe the other icon: the rename waits for a free key.
    gui.EditText("", "small", UnlabelledText("big"));
    Pass();
    EXPECT_EQ(Money()->OtherIcons.size(), 2u);
    EXPECT_EQ(Money()->OtherIcons.at("small").AssetGuid(), "g2");
    Pass();
    ASSERT_GE(UnlabelledText("big"), 0);
    gui.EditText("", "huge", UnlabelledText("big"));
    Pass();
    ASSERT_EQ(Money()->OtherIcons.count("huge"), 1u);
    EXPECT_EQ(Money()->OtherIcons.at("huge").AssetGuid(), "g1");
    EXPECT_EQ(Money()->OtherIcons.at("huge").SubObjectName(), "");
    EXPECT_EQ(Money()->OtherIcons.count("big"), 0u);
}

TEST_F(CommonConfigDrawerTest, PlusAddsOneEmptyKeyAndMinusRemovesAnEntry) {
    OpenMoney();
    Money()->OtherIcons = {{"a", CatalogRef("g1")}};
    Pass();
    gui.Press("+");
    Pass();
    Money()->OtherIcons[""] = CatalogRef("typed");
    gui.Press("+");
    Pass();
    ASSERT_EQ(Money()->OtherIcons.size(), 2u);
    EXPECT_FALSE(Money()->OtherIcons.at("").RuntimeKeyIsValid());
    gui.Press("-", 0);
    Pass();
    EXPECT_EQ(Money()->OtherIcons.size(), 1u);
    EXPECT_EQ(Money()->OtherIcons.count("a"), 1u);
}

}  // namespace
}  // namespace landrix
