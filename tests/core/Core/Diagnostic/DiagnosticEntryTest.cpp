/*
 * Exercises the diagnostic entry by itself, without a running menu, by drawing it in passes of a
 * recording GUI and checking the systems its controls reach. The set-up creates the version panel,
 * overlay and console objects, then constructs and initializes the entry; loading the profiles is
 * left to the tests that need it. Input is scripted before a pass and answered during it, while
 * the entry's return value tells the menu whether to close. Several of the systems touched hold
 * static state, so the fixture resets some of it around each test.
 */
#include "core/Core/Diagnostic/Entries/DiagnosticEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/async/Time.h"
#include "engine/gui/RecordingGui.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/FpsMemoryOverlay.h"
#include "engine/sdk/LogConsole.h"
#include "engine/sdk/ShareSheet.h"
#include "engine/ui/EventSystem.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

// Stands in for the module history with load times that a test sets directly. Both event accessors
// hand out the same event, which no test here raises.
class LoadTimes final : public IModuleHistory {
public:
    LANDRIX_INTERFACES(IModuleHistory);
    Event<Container&> loaded;
    std::vector<std::pair<std::string, float>> averages;
    const Event<Container&>& OnModuleLoaded() const override { return loaded; }
    const Event<Container&>& OnModuleUnloaded() const override { return loaded; }
    std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const override { return averages; }
    Camera* BaseCamera() const override { return nullptr; }
};

using State = FpsMemoryOverlay::DisplayState;
using Module = FpsMemoryOverlay::Module;

class DiagnosticEntryTest : public testing::ProfileFixture {
protected:
    SceneManager scenes;
    CommonProfile common;
    ProfileService profiles;
    NetworkService network;
    LoadTimes history;
    Prefs prefs{"DebugMenu"};
    RecordingGui gui;
    VersionPanel* panel = nullptr;
    FpsMemoryOverlay* overlay = nullptr;
    LogConsole* console = nullptr;
    // Held by pointer so that a test can replace the entry, or destroy it early to see what its
    // destructor does.
    std::unique_ptr<DiagnosticEntry> entry;

    void SetUp() override {
        ProfileFixture::SetUp();
        scenes.CreateScene("Test");
        // The shake switch is remembered statically, so a value left by an earlier test would
        // otherwise carry over.
        DebugMenu::ForgetDetectShakeEnabled();
        panel = &GameObject::Create("VersionPanel").AddComponent<VersionPanel>();
        overlay = &GameObject::Create("Overlay").AddComponent<FpsMemoryOverlay>();
        console = &GameObject::Create("Console").AddComponent<LogConsole>();
        entry = std::make_unique<DiagnosticEntry>();
        entry->Construct(profiles, common, *panel, history, &network);
        entry->Initialize();
    }
    void TearDown() override {
        entry.reset();
        // The target frame rate is static as well; -1 puts back the platform default after tests
        // that change it.
        Time::SetTargetFrameRate(-1);
        ProfileFixture::TearDown();
    }

    // Runs one GUI pass and carries the entry's result out of the callback. An exception thrown
    // while drawing travels through here to the caller, which the failure test relies on.
    DebugEntryResult Pass() {
        DebugEntryResult result = DebugEntryResult::Nothing;
        gui.RunPass([&](IGui&) { result = entry->Draw(prefs); });
        return result;
    }
    // Returns a marker for a row that was not drawn, so a missing row fails a comparison with
    // readable text and no null is followed.
    std::string Shown(const std::string& rowLabel) const {
        const GuiElement* row = gui.Find(GuiElementKind::TextArea, rowLabel);
        return row ? row->Value : "<none>";
    }
};

TEST_F(DiagnosticEntryTest, TheOverlayIsSwitchedOnAndFollowsTheProfileOnlyOnceTheProfilesHaveLoaded) {
    // The numbers are positions in the grid's captions: 4 is OFF for the frame rate and 0 is FULL
    // for memory. Audio is not in the file, so it shows the profile's default.
    WriteFile("Common", R"({"OverlayFpsState": {"Value": 4}, "OverlayRamState": {"Value": 0}})");
    loop.Frames(3);
    EXPECT_FALSE(overlay->IsOn());
    Load(profiles, {&common}, common);
    EXPECT_TRUE(overlay->IsOn());
    EXPECT_EQ(overlay->State(Module::Fps), State::Off);
    EXPECT_EQ(overlay->State(Module::Ram), State::Full);
    EXPECT_EQ(overlay->State(Module::Audio), State::Background);
    // A pick in the overlay's grid reaches the overlay through the profile.
    Pass();
    EXPECT_EQ(gui.Find(GuiElementKind::SelectionGrid, "[ADVANCED]")->Captions,
              (std::vector<std::string>{"FULL", "TEXT", "BASIC", "BACKGR", "OFF"}));
    // Index 1 is TEXT. The pass writes it to the profile, and the overlay picks it up from there.
    gui.Select("[ADVANCED]", 1);
    Pass();
    EXPECT_EQ(common.OverlayAdvancedState.Value(), 1);
    EXPECT_EQ(overlay->State(Module::Advanced), State::Text);
}

TEST_F(DiagnosticEntryTest, ReadingsShowTheFrameRateAndEachScenesAverageLoadTime) {
    Pass();
    EXPECT_NE(gui.Find(GuiElementKind::Label, "Average Load Time"), nullptr);
    EXPECT_EQ(Shown("Current FPS:"), "0");
    history.averages = {{"Level", 1.5f}, {"Menu", 0.25f}};
    // The readings take no input: the typed 9 must give way to the average from the history, 1.5.
    gui.EditText("Level:", "9");
    Pass();
    Pass();
    EXPECT_EQ(Shown("Level:"), "1.5");
    EXPECT_EQ(Shown("Menu:"), "0.25");
}

TEST_F(DiagnosticEntryTest, TheTargetFrameRateSliderWritesOnlyAMovedValueAndMinusOneIsThePlatformDefault) {
    // 120 lies beyond the slider's end, so an entry that wrote back the clamped slider value on
    // each draw would lower the rate within these two passes.
    Time::SetTargetFrameRate(120);
    Pass();
    Pass();
    // Above the slider's range and untouched: kept.
    EXPECT_EQ(Time::TargetFrameRate(), 120);
    gui.MoveSlider("Target FPS:", -1.0f);
    Pass();
    EXPECT_EQ(Time::TargetFrameRate(), -1);
}

TEST_F(DiagnosticEntryTest, SwitchesWriteTheNetworkEmulationTheShakeDetectionAndTheLogsWidget) {
    gui.Press("Emulate Disable Network");
    gui.Press("Open debug panel by shaking");
    gui.Press("Enable Logs Widget");
    Pass();
    EXPECT_TRUE(gui.Unanswered().empty());
    EXPECT_TRUE(network.ForceDisabled);
    EXPECT_FALSE(DebugMenu::DetectShakeEnabled());
    EXPECT_TRUE(common.LogsWidgetEnabled.Value());
}

TEST_F(DiagnosticEntryTest, WithoutANetworkServiceTheEmulationIsGreyedOff) {
    entry = std::make_unique<DiagnosticEntry>();
    // A null network service is allowed. The switch is still drawn but disabled and off, so the
    // scripted press finds nothing to act on and stays unanswered.
    entry->Construct(profiles, common, *panel, history, nullptr);
    gui.Press("Emulate Disable Network");
    Pass();
    const GuiElement* toggle = gui.Find(GuiElementKind::Toggle, "Emulate Disable Network");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Enabled);
    EXPECT_EQ(toggle->Value, "off");
    EXPECT_FALSE(gui.Unanswered().empty());
}

TEST_F(DiagnosticEntryTest, EachPressReleasesOneHoldOfEachInputLock) {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    // The three handles live until the test ends, so only the button can release the locks. Each
    // press gives back one hold: after two presses one remains and input is still off, and the
    // third brings it back.
    auto first = InputUtility::DisableEventSystem();
    auto second = InputUtility::DisableEventSystem();
    auto third = InputUtility::DisableEventSystem();
    gui.Press("Force dispose all input lockers");
    Pass();
    EXPECT_FALSE(EventSystem::Current());
    gui.Press("Force dispose all input lockers");
    Pass();
    gui.Press("Force dispose all input lockers");
    Pass();
    EXPECT_TRUE(EventSystem::Current());
}

TEST_F(DiagnosticEntryTest, TheVersionPanelButtonHidesAndShowsThePanelWithItsCaption) {
    Pass();
    gui.Press("Disable version panel");
    Pass();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    // The caption follows the panel's state at the time of drawing, so another pass is needed
    // before the button with the new caption can be checked.
    Pass();
    gui.Press("Enable version panel");
    Pass();
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    Pass();
    EXPECT_NE(gui.Find(GuiElementKind::Button, "Disable version panel"), nullptr);
}

TEST_F(DiagnosticEntryTest, LogButtonsReachTheConsoleTheClipboardAndTheShareSheetAndCloseTheMenu) {
    {
        // The capture covers just the logging call; the console has still recorded the message,
        // which the next lines read back.
        LogCapture quiet;
        Log::Error("disk full");
    }
    const std::string logs = console->GetAllLogs();
    ASSERT_NE(logs.find("disk full"), std::string::npos);
    EXPECT_EQ(Pass(), DebugEntryResult::Nothing);

    gui.Press("Open Console");
    EXPECT_EQ(Pass(), DebugEntryResult::Close);
    EXPECT_TRUE(console->WindowShown());
    // The rest of the entry is still drawn in that pass.
    EXPECT_NE(gui.Find(GuiElementKind::Button, "Fatal"), nullptr);

    gui.Press("Copy All");
    EXPECT_EQ(Pass(), DebugEntryResult::Close);
    EXPECT_EQ(application.ClipboardText().find("disk full") != std::string::npos, true);

    // The count is shared by the whole process, so the check is against its value before the
    // press, not against zero.
    const int shared = ShareSheet::SharedCount();
    gui.Press("Share All");
    EXPECT_EQ(Pass(), DebugEntryResult::Close);
    EXPECT_EQ(ShareSheet::SharedCount(), shared + 1);
    EXPECT_NE(ShareSheet::LastShared().find("disk full"), std::string::npos);
}

TEST_F(DiagnosticEntryTest, ResettingTheProfilesDeletesTheirFilesAndKeepsTheValuesInMemory) {
    WriteFile("Common", R"({"SkipAds": {"Value": true}})");
    Load(profiles, {&common}, common);
    // Makes sure there is a file to delete, or the check after the reset would pass without
    // proving anything.
    ASSERT_TRUE(std::filesystem::exists(FileOf("Common")));
    const int session = common.Session.Value();
    gui.Press("Reset all profiles");
    EXPECT_EQ(Pass(), DebugEntryResult::Nothing);
    EXPECT_FALSE(std::filesystem::exists(FileOf("Common")));
    // Only the files go. The loaded profile keeps its session number and the SkipAds value read
    // from the file.
    EXPECT_EQ(common.Session.Value(), session);
    EXPECT_TRUE(common.SkipAds.Value());
}

TEST_F(DiagnosticEntryTest, TheTestFailuresLeaveThePassOrAreReportedFromTheirThread) {
    gui.Press("Simple");
    // The inner handler checks the message and rethrows, so that the outer check can still see the
    // exception's type.
    EXPECT_THROW(
        {
            try {
                Pass();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Simple Exception");
                throw;
            }
        },
        std::runtime_error);

    gui.Press("Threaded");
    Pass();
    // The entry joins its threads when it goes.
    entry.reset();
    EXPECT_TRUE(log.Contains(LogType::Exception, "Threaded Exception"));
}

TEST_F(DiagnosticEntryTest, FatalEndsTheProcess) {
    // This style runs the test again in a fresh child process instead of continuing from a plain
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            gui.Press("Fatal");
            Pass();
        },
        "");
}

}  // namespace
}  // namespace landrix
