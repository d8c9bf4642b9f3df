/*
 * Drives the debug menu's config page through a recording GUI and checks what it draws, remembers
 * and saves. The first suite calls ConfigGUI directly with a list of sections; the second goes
 * through ConfigService::Draw, which adds saving and resetting. Input is queued with Press or
 * EditText and takes effect in the next pass, so tests draw, queue and draw again. Foldout state
 * lives in the preferences under the section's name, and tests often set that key to start with a
 * section open. Drawer registrations last for the whole process, while the drawers made from them
 * are forgotten before each test.
 */
#include "core/Core/App/Config/ConfigGUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/Application.h"
#include "engine/gui/RecordingGui.h"
#include "engine/json/EngineTypes.h"
#include "engine/meta/Describe.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// A section of the game (described after the framework's types).
class GameSection : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);
    // The name is a constructor argument so that one class can stand for several sections, even
    // two with the same name.
    explicit GameSection(std::string name = "GameSection") : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    std::int32_t Count = 1;

private:
    // Not described as a field, so it is neither drawn nor written to JSON.
    std::string _name;
};

// A class of its own, so that a drawer can be registered for it while plain GameSection has none
// and is drawn property by property.
class OtherGameSection final : public GameSection {
public:
    LANDRIX_BASE(GameSection);
    using GameSection::GameSection;
};

// Derives from a section that has an editor of its own, to show that the editor is not used for
// subclasses.
class DerivedCommon final : public CommonConfig {
public:
    LANDRIX_BASE(CommonConfig);
    std::string Name() const override { return "DerivedCommon"; }
};

struct Made {
    std::vector<std::string> editors;
};
// Global because ConfigGUI creates the drawers itself, leaving a test no object of its own to ask.
Made g_made;

// N tells apart two drawers registered for the same section class; their constructors and labels
// both report it.
template <int N>
class CountingDrawer final : public ConfigSectionDrawerT<OtherGameSection> {
public:
    CountingDrawer() { g_made.editors.push_back("editor " + std::to_string(N)); }
    void Draw(Prefs&, OtherGameSection&, const std::vector<ConfigSection*>& configs) override {
        // The count is the size of the whole list passed to the page, not just this section, so
        // "editor 1 of 2" proves that the drawer receives all of them.
        IGui::Current()->Label("editor " + std::to_string(N) + " of " + std::to_string(configs.size()));
    }
};

class ConfigGUITest : public ::testing::Test {
protected:
    // Members are built in this order: the application needs the directory's path, and the
    // preferences store keeps its values in the application's preferences. Moving them apart would
    // use an object before it exists.
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path(), .Version = "4.5.6"}};
    Prefs prefs{"DebugMenu"};
    RecordingGui gui;
    CommonConfig common;
    SocialConfig social;
    AnalyticsConfig analytics;
    GameSection application{"ApplicationConfig"};
    OtherGameSection features{"FeaturesConfig"};
    DerivedCommon derived;

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        // The derived suite below inherits this function and runs it again, so the flag keeps the
        // descriptions and drawer registrations to one per process.
        static bool described = false;
        if (described) return;
        described = true;
        Describe<GameSection>("GameSection").Base<ConfigSection>().Field("Count", &GameSection::Count);
        Describe<OtherGameSection>("OtherGameSection").Base<GameSection>();
        Describe<DerivedCommon>("DerivedCommon").Base<CommonConfig>();
        // Both drawers serve the same class; the order of these two lines decides that number 1 is
        // the one used.
        ConfigGUI::RegisterDrawer<CountingDrawer<1>>();
        ConfigGUI::RegisterDrawer<CountingDrawer<2>>();
    }
    void SetUp() override {
        // Drops the drawers made by the previous test but not their registrations, which are made
        // only once. The next pass therefore makes a new drawer and a test can count it.
        ConfigGUI::ForgetDrawers();
        g_made.editors.clear();
    }

    void Pass(const std::vector<ConfigSection*>& configs) {
        gui.RunPass([&](IGui&) { ConfigGUI::DrawAllEntries(prefs, configs); });
    }
    // The captions of the section foldouts, top to bottom.
    std::vector<std::string> Foldouts(const std::vector<std::string>& names) const {
        // Goes through the elements in drawing order and keeps the toggles whose caption was asked
        // for. The result shows the order on screen, not the order of the names passed in.
        std::vector<std::string> shown;
        for (const auto& element : gui.LastPass().Elements)
            if (element.Kind == GuiElementKind::Toggle &&
                std::find(names.begin(), names.end(), element.Text) != names.end())
                shown.push_back(element.Text);
        return shown;
    }
    bool HasLabel(const std::string& text) const {
        const auto labels = gui.Labels();
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    }
};

TEST_F(ConfigGUITest, FrameworkSectionsComeFirstThenTheGamesEachGroupByNameIgnoringCase) {
    // Tells the two kinds of sorting apart: ignoring case, "apples" precedes "ApplicationConfig"
    // because e comes before i, while a case-sensitive sort would put the capital A first.
    GameSection lower{"apples"};
    Pass({&features, &social, &application, &common, &lower, &analytics});
    EXPECT_EQ(Foldouts({"Analytics", "Common", "Social", "apples", "ApplicationConfig", "FeaturesConfig"}),
              (std::vector<std::string>{"Analytics", "Common", "Social", "apples", "ApplicationConfig",
                                        "FeaturesConfig"}));
}

TEST_F(ConfigGUITest, SectionsStartFoldedAndAnOpenedSectionStaysOpenUnderItsNameInThePreferences) {
    Pass({&application});
    // A folded section draws none of its fields, so the absence of the Count box shows that it is
    // closed.
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Count"), nullptr);
    gui.Press("ApplicationConfig");
    Pass({&application});
    // The stored key joins the store's name, the section's name, Visible and a suffix for the
    // bool. The fallback of -1 keeps a missing key distinct from a stored 0 or 1.
    EXPECT_EQ(app.Preferences().GetInt("DebugMenu.ApplicationConfig.Visible.b", -1), 1);
    // A restart: a new store over the same preferences still opens it.
    Prefs restarted("DebugMenu");
    gui.RunPass([&](IGui&) { ConfigGUI::DrawAllEntries(restarted, {&application}); });
    EXPECT_NE(gui.Find(GuiElementKind::TextArea, "Count"), nullptr);
}

TEST_F(ConfigGUITest, ASectionWithoutAnEditorIsWalkedPropertyByPropertyAndEditedInPlace) {
    prefs.SetBool("ApplicationConfig.Visible", true);
    Pass({&application});
    gui.EditText("Count", "12");
    // The edit is only queued above; this pass applies it and writes 12 into the section itself.
    Pass({&application});
    EXPECT_EQ(application.Count, 12);
    EXPECT_TRUE(gui.LastPass().Changed);
}

TEST_F(ConfigGUITest, EditorsServeTheirExactClassTheFirstRegisteredWinsAndIsMadeOnceEvenWhileFolded) {
    Pass({&features, &derived});
    // Both sections are still folded at this point, yet the drawer has already been made, and only
    // the first registered one.
    EXPECT_EQ(g_made.editors, std::vector<std::string>{"editor 1"});
    prefs.SetBool("FeaturesConfig.Visible", true);
    prefs.SetBool("DerivedCommon.Visible", true);
    Pass({&features, &derived});
    Pass({&features, &derived});
    EXPECT_EQ(g_made.editors, std::vector<std::string>{"editor 1"});
    EXPECT_TRUE(HasLabel("editor 1 of 2"));
    // A subclass of the common section is not the common editor's: no energy block.
    EXPECT_FALSE(HasLabel("Energy:"));
    // With no editor for its exact class the section is walked by property, and the fields
    // inherited from CommonConfig show up too.
    EXPECT_NE(gui.Find(GuiElementKind::TextArea, "MinimalAppVersion"), nullptr);
}

TEST_F(ConfigGUITest, TwoSectionsOfOneNameShareTheirFoldout) {
    GameSection twin{"ApplicationConfig"};
    prefs.SetBool("ApplicationConfig.Visible", true);
    Pass({&application, &twin});
    // The index counts from zero, so 1 asks for a second Count box. It exists only if the single
    // stored key opened both sections.
    EXPECT_NE(gui.Find(GuiElementKind::TextArea, "Count", 1), nullptr);
}

class ConfigsEntryTest : public ConfigGUITest {
protected:
    ConfigService service;

    void SetUp() override {
        // This override replaces the base version, so it has to be called here or drawers from an
        // earlier test would remain.
        ConfigGUITest::SetUp();
        // The service is given its sections but never loaded, so they start with their code
        // defaults.
        service.Construct({&common, &application});
    }
    DebugEntryResult Draw() {
        DebugEntryResult result = DebugEntryResult::Nothing;
        gui.RunPass([&](IGui&) { result = service.Draw(prefs); });
        return result;
    }
};

TEST_F(ConfigsEntryTest, AnEditInTheEditorSavesEverySectionToTheDeviceCache) {
    prefs.SetBool("ApplicationConfig.Visible", true);
    // Drawing without an edit must not save, which the missing file below confirms.
    EXPECT_EQ(Draw(), DebugEntryResult::Nothing);
    EXPECT_FALSE(std::filesystem::exists(ConfigHelper::CacheFilePath(common)));
    gui.EditText("Count", "3");
    EXPECT_EQ(Draw(), DebugEntryResult::Nothing);
    // Only Count was edited, yet the common section gets a file as well, because a save covers all
    // the sections of the service.
    EXPECT_TRUE(std::filesystem::exists(ConfigHelper::CacheFilePath(common)));
    EXPECT_TRUE(std::filesystem::exists(ConfigHelper::CacheFilePath(application)));
    // Read back, as the next start does.
    GameSection reread{"ApplicationConfig"};
    EXPECT_TRUE(ConfigHelper::TryPopulateFromPersistentDataTo(reread));
    EXPECT_EQ(reread.Count, 3);
}

TEST_F(ConfigsEntryTest, ResettingDeletesTheCacheAndAsksForARestartDrawingNothingMore) {
    // Creates the cache first, so that its absence at the end is the work of the button.
    service.SaveCurrentConfigOnDevice();
    ASSERT_TRUE(std::filesystem::exists(ConfigHelper::CacheDirectory()));
    gui.Press("ResetCurrentConfigToDefault");
    EXPECT_EQ(Draw(), DebugEntryResult::Restart);
    EXPECT_FALSE(std::filesystem::exists(ConfigHelper::CacheDirectory()));
    // Both foldouts would normally be drawn even when folded, so an empty list means that drawing
    // stopped at the reset.
    EXPECT_TRUE(Foldouts({"Common", "ApplicationConfig"}).empty());
}

}  // namespace
}  // namespace landrix
