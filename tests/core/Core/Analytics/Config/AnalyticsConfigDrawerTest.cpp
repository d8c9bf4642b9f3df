/*
 * Draws the analytics configuration editor into a recording GUI and checks both the rows it shows
 * and the changes it makes to the config. A press or toggle set on the GUI takes effect while the
 * next pass draws, so a test presses, runs Pass and only then looks at the config. Rows that
 * depend on the edit may need one more pass to appear or go. A driver's rules name the events and
 * parameters switched off for it, and a pass prunes rules without effect unless something earlier
 * in that pass has changed the config.
 */
#include "core/Core/Analytics/Config/AnalyticsConfigDrawer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/CoreTypes.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/Application.h"
#include "engine/gui/RecordingGui.h"
#include "engine/json/EngineTypes.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using EventData = AnalyticsDriverConfig::EventData;

// With fullyDisabled false and no parameters the rule switches nothing off, which is one of the
// two kinds that pruning removes; the other names an unknown event.
EventData Rule(std::string name, bool fullyDisabled, std::set<std::string> disabled = {}) {
    EventData rule;
    rule.Name = std::move(name);
    rule.FullyDisabled = fullyDisabled;
    rule.DisabledParams = std::move(disabled);
    return rule;
}

class AnalyticsConfigDrawerTest : public ::testing::Test {
protected:
    // Declared before the application, so the directory exists when the application starts and is
    // still there when it is destroyed.
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path()}};
    // The name becomes a prefix of the stored keys: a bool set here as
    // "AnalyticsConfigDrawer.Attribution" is found in the application's preferences as
    // "DebugMenu.AnalyticsConfigDrawer.Attribution.b".
    Prefs prefs{"DebugMenu"};
    RecordingGui gui;
    AnalyticsConfig config;
    std::unique_ptr<AnalyticsConfigDrawer> drawer;

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
    void SetUp() override { drawer = std::make_unique<AnalyticsConfigDrawer>(); }

    void Pass() {
        gui.RunPass([this](IGui&) { drawer->Draw(prefs, config, {}); });
    }
    void OpenAttribution() {
        prefs.SetBool("AnalyticsConfigDrawer.Attribution", true);
        // This pass draws the block in its open state, so its rows are there for the next press to
        // find.
        Pass();
    }
    // Labels and toggles of the last pass from the one after `after` on, `count` of them.
    std::vector<std::string> Rows(const std::string& after, std::size_t count) const {
        std::vector<std::string> rows;
        bool started = false;
        for (const auto& element : gui.LastPass().Elements) {
            if (element.Kind != GuiElementKind::Label) continue;
            if (started && rows.size() < count) rows.push_back(element.Text);
            // Tested after the push, so the label named by `after` is itself left out and the list
            // starts with the one that follows it.
            if (element.Text == after) started = true;
        }
        return rows;
    }
};

TEST_F(AnalyticsConfigDrawerTest, RulesForUnknownEventsOrThatSwitchNothingOffArePrunedInEveryBlockAndSaved) {
    // The first rule names an event the catalogue does not have, the second a known event with
    // nothing switched off; both must go.
    config.AttributionDriverData.EventsData = {Rule("No Such Event", true), Rule("Currency Add", false)};
    config.CloudAnalyticsDriverData.Enabled = false;
    config.CloudAnalyticsDriverData.EventsData = {Rule("Game Open", false), Rule("Ad Watch", true)};
    Pass();
    EXPECT_TRUE(config.AttributionDriverData.EventsData.empty());
    EXPECT_TRUE(gui.LastPass().Changed);
    // That pruning set the changed flag, so the blocks after it wait for the next pass.
    EXPECT_EQ(config.CloudAnalyticsDriverData.EventsData.size(), 2u);
    Pass();
    // The rule for Game Open had no effect and is gone, while the one for Ad Watch stays. The
    // driver is switched off here, so pruning does not depend on a driver being enabled.
    EXPECT_EQ(config.CloudAnalyticsDriverData.EventsData, (std::set<EventData>{Rule("Ad Watch", true)}));
    EXPECT_TRUE(gui.LastPass().Changed);
}

TEST_F(AnalyticsConfigDrawerTest, AnEditEarlierInThePassPutsThePruningOff) {
    config.QuenbylyticDriverData.EventsData = {Rule("No Such Event", true)};
    // Draws the toggle so that it can be pressed. It also prunes the rule, which is why the same
    // rule is put back before the second pass.
    Pass();
    gui.Press("EnableLogging");
    config.QuenbylyticDriverData.EventsData = {Rule("No Such Event", true)};
    Pass();
    EXPECT_TRUE(config.EnableLogging);
    // The toggle is drawn ahead of the driver blocks, so its edit marks the pass as changed and
    // the useless rule survives it.
    EXPECT_EQ(config.QuenbylyticDriverData.EventsData.size(), 1u);
}

TEST_F(AnalyticsConfigDrawerTest, UntickingAnEventAddsARuleToThatDriverOnlyAndTickingItBackLetsItBePruned) {
    OpenAttribution();
    gui.Press("Currency Add");
    Pass();
    EXPECT_EQ(config.AttributionDriverData.EventsData, (std::set<EventData>{Rule("Currency Add", true)}));
    EXPECT_TRUE(config.QuenbylyticDriverData.EventsData.empty());
    EXPECT_TRUE(config.CloudAnalyticsDriverData.EventsData.empty());
    gui.Press("Currency Add");
    Pass();
    ASSERT_EQ(config.AttributionDriverData.EventsData.size(), 1u);
    // Ticking the event back only clears the flag. The rule is now without effect, but this pass
    // carried an edit, so it takes the next one to remove it.
    EXPECT_FALSE(config.AttributionDriverData.EventsData.begin()->FullyDisabled);
    Pass();
    EXPECT_TRUE(config.AttributionDriverData.EventsData.empty());
}

TEST_F(AnalyticsConfigDrawerTest, AParameterSwitchedOffStaysOffWhileItsEventIsOffAndOnAgain) {
    OpenAttribution();
    // Currency Add and Currency Remove both have a balance row; the press takes the first one
    // drawn, which belongs to Currency Add.
    gui.Press("balance");
    Pass();
    EXPECT_EQ(config.AttributionDriverData.EventsData, (std::set<EventData>{Rule("Currency Add", false, {"balance"})}));
    gui.Press("Currency Add");
    // The first pass applies the press and the second draws the block without the parameter rows
    // of the event now off.
    Pass();
    Pass();
    // Only Currency Remove's parameter rows are left.
    int balanceRows = 0;
    for (const auto& label : gui.Labels()) balanceRows += label == "balance";
    EXPECT_EQ(balanceRows, 1);
    // Switching the whole event off keeps the list of parameters in the rule, which is what lets
    // the choice come back later.
    EXPECT_EQ(config.AttributionDriverData.EventsData,
              (std::set<EventData>{Rule("Currency Add", true, {"balance"})}));
    gui.Press("Currency Add");
    Pass();
    Pass();
    // Find returns the first match, which is Currency Add's row again now that the event is back
    // on.
    EXPECT_EQ(gui.Find(GuiElementKind::Toggle, "balance")->Value, "off");

    // Saved as the Configs entry saves, and read back as the next start reads it.
    ConfigHelper::SaveSectionToPersistentData(config);
    // A fresh config holds none of the edits made above, so the rule can only come from the saved
    // data.
    AnalyticsConfig reread;
    ASSERT_TRUE(ConfigHelper::TryPopulateFromPersistentDataTo(reread));
    EXPECT_EQ(reread.AttributionDriverData.EventsData,
              (std::set<EventData>{Rule("Currency Add", false, {"balance"})}));
    EXPECT_EQ(reread.AttributionDriverData.EventsData.begin()->DisabledParams, std::set<std::string>{"balance"});
}

TEST_F(AnalyticsConfigDrawerTest, EventsWithoutParametersShowTheirSwitchAlone) {
    OpenAttribution();
    // REGISTER sends no parameters, so the very next label is already the next event, whereas Game
    // Open is followed by its one parameter.
    EXPECT_EQ(Rows("REGISTER", 1), std::vector<std::string>{"Retention 30 min"});
    EXPECT_EQ(Rows("Game Open", 1), std::vector<std::string>{"session_number"});
}

TEST_F(AnalyticsConfigDrawerTest, ASwitchedOffDriverShowsAClosedGreyedBlockThatReopensWhenSwitchedOn) {
    prefs.SetBool("AnalyticsConfigDrawer.Attribution", true);
    config.AttributionDriverData.Enabled = false;
    Pass();
    const GuiElement* header = gui.Find(GuiElementKind::Toggle, "Attribution");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->Enabled);
    EXPECT_EQ(header->Value, "off");
    EXPECT_EQ(gui.Find(GuiElementKind::Label, "Supported Events"), nullptr);
    // The stored value is still 1 although the block is drawn closed, so switching the driver off
    // does not overwrite the open state; -1 would mean that the key is missing.
    EXPECT_EQ(app.Preferences().GetInt("DebugMenu.AnalyticsConfigDrawer.Attribution.b", -1), 1);

    // The driver toggles carry no text: Quenblytics' is the first, Attribution's the second.
    gui.SetToggle("", true, 1);
    // One pass takes the toggle and the next draws the block, open again from the stored
    // preference without a press on its header.
    Pass();
    Pass();
    EXPECT_TRUE(config.AttributionDriverData.Enabled);
    EXPECT_NE(gui.Find(GuiElementKind::Label, "Supported Events"), nullptr);
}

TEST_F(AnalyticsConfigDrawerTest, PropertiesAreRemovedInPlaceAndAddedEmptyAtTheEnd) {
    config.AttributionDriverData.Properties = {"a", "b", "c"};
    OpenAttribution();
    // The index counts the remove buttons from zero, so 1 belongs to "b".
    gui.Press("-", 1);
    Pass();
    EXPECT_EQ(config.AttributionDriverData.Properties, (std::vector<std::string>{"a", "c"}));
    std::vector<std::string> shown;
    // Text areas that carry a row label are left out, so just the property entries are collected.
    for (const auto& element : gui.LastPass().Elements)
        if (element.Kind == GuiElementKind::TextArea && element.RowLabel.empty()) shown.push_back(element.Value);
    // The entry that moved up is drawn in the same pass, in the removed one's place.
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
    gui.Press("+");
    Pass();
    // The new entry is empty and stays in the list, ready to be typed into.
    EXPECT_EQ(config.AttributionDriverData.Properties, (std::vector<std::string>{"a", "c", ""}));
}

}  // namespace
}  // namespace landrix
