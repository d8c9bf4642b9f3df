/*
 * Drives the debug menu through a recording GUI: a test scripts presses, edits and drags, runs a
 * pass in which the menu draws and answers them, then checks what was drawn and what changed
 * outside the GUI. The shared fixture supplies the container, profile, ads mediator, scenes and
 * preferences, and fake entries note their names when they draw. Entries and services are set up
 * before the menu is started, and a scripted press takes effect only in the next pass. Between
 * them the tests cover entry order, folding, entry results, the built-in tabs, the banner hold and
 * background, the console popup and scrolling.
 */
#include "core/Core/Diagnostic/DebugMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdk/LogConsole.h"
#include "tests/core/Core/Diagnostic/DebugMenuFixture.h"

namespace landrix {
namespace {

using DebugMenuTest = testing::DebugMenuFixture;
using testing::FakeEntry;
using testing::StateService;

TEST_F(DebugMenuTest, StartsClosedAndDrawsNothingUntilOpened) {
    AddEntry("Diagnostic", false, 0.0f);
    Start();
    EXPECT_FALSE(background->GetGameObject().ActiveSelf());
    // A closed menu must leave no trace: it asks for no GUI, and a pass run anyway records no
    // elements.
    EXPECT_FALSE(menu->WantsGui());
    Pass();
    EXPECT_TRUE(gui.LastPass().Elements.empty());
    menu->Open();
    EXPECT_TRUE(menu->WantsGui());
    Pass();
    EXPECT_EQ(drawn, std::vector<std::string>{"Diagnostic"});
}

// Binding order alone would put Vibration after Ads SDK Mediator, but its 1.0 is lighter than 1.1,
// so it moves up behind the two other entries of weight 1.0.
TEST_F(DebugMenuTest, RootEntriesDrawLightestFirstAndEqualWeightsInBindingOrder) {
    // The core installer's entries, then the debug installer's.
    for (const char* name : {"Configs", "Wallet Cheats"}) AddEntry(name, true, 1.0f);
    AddEntry("Ads SDK Mediator", true, 1.1f);
    AddEntry("Build Info", false, 0.9f);
    AddEntry("Diagnostic", false, 0.0f);
    AddEntry("Vibration", true, 1.0f);
    // A folded entry does not draw its body and would be missing from the recorded names, so the
    // four foldable ones are opened beforehand.
    for (const char* title : {"Configs", "Wallet Cheats", "Ads SDK Mediator", "Vibration"}) Unfold(title);
    Start();
    menu->Open();
    Pass();
    EXPECT_EQ(drawn, (std::vector<std::string>{"Diagnostic", "Build Info", "Configs", "Wallet Cheats", "Vibration",
                                               "Ads SDK Mediator"}));
}

// A and B both weigh 1.1 and the module's A wins the tie; Q and L tie at 5.0 and keep the order in
// which they were bound. B is reachable through both the root and the module, yet must appear
// once.
TEST_F(DebugMenuTest, ModuleEntriesComeBeforeRootEntriesOfTheirWeightAndEachEntryDrawsOnce) {
    AddEntry("B", false, 1.1f);
    Start();
    menu->Open();
    Container module(container.get());
    FakeEntry a("A", false, 1.1f, &drawn);
    FakeEntry q("Q", false, 5.0f, &drawn);
    FakeEntry l("L", false, 5.0f, &drawn);
    module.Bind<IDebugEntry>().FromInstance(a);
    module.Bind<IDebugEntry>().FromInstance(q);
    module.Bind<IDebugEntry>().FromInstance(l);
    // The module's list also holds the root's B (a child resolves its parent's bindings).
    history.loaded.Invoke(module);
    Pass();
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "Q", "L"}));
    // Unloading takes away A, Q and L but not B, although the module's list held B as well,
    // because the root still owns it.
    history.unloaded.Invoke(module);
    Pass();
    EXPECT_EQ(drawn, std::vector<std::string>{"B"});
}

TEST_F(DebugMenuTest, AFoldableEntryStaysFoldedUntilItsHeaderIsOpenedAndTheStateFollowsTheTitleShown) {
    AddEntry("Configs", true, 1.0f);
    Start();
    menu->Open();
    Pass();
    EXPECT_TRUE(drawn.empty());
    gui.Press("Configs");
    // The first pass answers the press on the header, and the second shows the body drawn from the
    // state that press left behind.
    Pass();
    Pass();
    EXPECT_EQ(drawn, std::vector<std::string>{"Configs"});
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(app.Preferences().GetInt("DebugMenu.Configs_fold-state.b", -1), 1);

    // With weights shown the title is another one, with a fold state of its own.
    gui.Press("Wights");
    Pass();
    Pass();
    EXPECT_TRUE(drawn.empty());
    // The weight becomes part of the title, so the state stored for "Configs" no longer applies
    // and the entry is folded again.
    EXPECT_NE(gui.Find(GuiElementKind::Toggle, "Configs (1)"), nullptr);
    EXPECT_EQ(app.Preferences().GetInt("DebugMenu.ShowWeights.b", -1), 1);
}

// Runs one table row per entry result, with the result always given by the first of two entries.
// Whether "second" still draws shows if the pass went on: Close ends it after "first", while
// Restart and Quit take effect and let the remaining entries draw.
TEST_F(DebugMenuTest, EntryResultsCloseRestartOrQuitAndOnlyCloseStopsThePass) {
    struct Case {
        DebugEntryResult result;
        std::vector<std::string> drawn;
        bool open;
        int reloads;
        bool quit;
    };
    // Quit last: the application's quit request stays.
    const Case cases[] = {
        {DebugEntryResult::Nothing, {"first", "second"}, true, 0, false},
        {DebugEntryResult::Close, {"first"}, false, 0, false},
        {DebugEntryResult::Restart, {"first", "second"}, true, 1, false},
        {DebugEntryResult::Quit, {"first", "second"}, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        entries.clear();
        reloader.reloads = 0;
        AddEntry("first", false, 0.0f).result = c.result;
        AddEntry("second", false, 1.0f);
        // The reloader is supplied here, so a restart is counted by it and does not load the
        // start-up scene.
        Start({}, true, true);
        menu->Open();
        Pass();
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(menu->IsOpen(), c.open);
        EXPECT_EQ(reloader.reloads, c.reloads);
        EXPECT_EQ(app.IsQuitRequested(), c.quit);
        // The bottom row is drawn in the pass whatever the entries did.
        EXPECT_NE(gui.Find(GuiElementKind::Button, "Close"), nullptr);
        // A menu that is still open keeps its one banner hold; only the Close case has given it
        // back by now.
        EXPECT_EQ(ads.Holds, c.open ? 1 : 0);
        // Disposing the menu releases any hold it still has, so the next case counts from zero.
        container.reset();
    }
}

TEST_F(DebugMenuTest, WithoutAReloaderRestartLoadsTheStartUpSceneInPlaceOfEveryScene) {
    int builds = 0;
    scenes.RegisterScene("Bootstrap", [&builds](Scene) { ++builds; });
    Start();
    menu->Open();
    gui.Press("Restart");
    Pass();
    // The rest of the pass ran on the live menu; the load lands on a later frame.
    EXPECT_NE(gui.Find(GuiElementKind::Toggle, "Wights"), nullptr);
    EXPECT_EQ(builds, 0);
    // The menu is destroyed before the load lands, which shows that the pending load does not
    // depend on the menu staying alive.
    container.reset();
    loop.Frames(3);
    EXPECT_EQ(builds, 1);
    // One remaining scene proves that the load replaced the existing scenes and did not add to
    // them.
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Bootstrap");
}

TEST_F(DebugMenuTest, TheInitializationTabListsEveryServiceWhileOneIsNotReady) {
    LogCapture quiet;
    StateService ready(false);
    StateService failing(true);
    ready.Start();
    // With its only service ready, the menu leaves the tab out altogether.
    Start({&ready});
    menu->Open();
    Pass();
    auto labels = gui.Labels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Initialization"), 0);

    failing.Start();
    Start({&ready, &failing});
    menu->Open();
    Pass();
    labels = gui.Labels();
    const auto tab = std::find(labels.begin(), labels.end(), "Initialization");
    ASSERT_NE(tab, labels.end());
    // The four labels after the tab's title are two pairs of name and state. The ready service is
    // listed too, since one unready service brings up the whole list.
    EXPECT_EQ(std::vector<std::string>(tab + 1, tab + 5),
              (std::vector<std::string>{"StateService:", "Ready", "StateService:", "Failed"}));
}

TEST_F(DebugMenuTest, TheGeneralTabShowsThePlayerAndWritesItsSwitches) {
    profile.Session.SetValue(7);
    profile.Gdpr.SetValue(GdprState::Declined);
    profile.Att.SetValue(AttState::Authorized);
    profile.Music.SetValue(AudioState::Muted);
    profile.Sounds.SetValue(AudioState::TemporaryMuted);
    Start();
    menu->Open();
    Pass();
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Country Code:")->Value, "NA");
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Session:")->Value, "7");
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Gdpr: ")->Value, "Declined");
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Att: ")->Value, "Authorized");
    EXPECT_EQ(gui.Find(GuiElementKind::Toggle, "Music muted")->Value, "on");
    // An ad's temporary mute is not the player's to switch here.
    EXPECT_EQ(gui.Find(GuiElementKind::Toggle, "Sounds muted"), nullptr);

    // The session row is for reading only: the edit is taken by the pass but the profile keeps 7,
    // and the next pass shows 7 again.
    gui.EditText("Session:", "99");
    gui.Press("Reset");
    gui.Press("Music muted");
    gui.Press("Successfully Skip Ads");
    gui.Press("Copy");
    // Presses are only queued until the pass runs, so this text is in place before Copy is
    // answered, and finding the user id afterwards proves that the pass wrote it.
    app.SetClipboardText("stale");
    Pass();
    // No scripted action may be left over, otherwise a misspelt or missing control would go
    // unnoticed.
    EXPECT_TRUE(gui.Unanswered().empty());
    EXPECT_EQ(profile.Session.Value(), 7);
    EXPECT_EQ(profile.Gdpr.Value(), GdprState::NotAsked);
    EXPECT_EQ(profile.Music.Value(), AudioState::Enabled);
    EXPECT_TRUE(profile.SkipAds.Value());
    EXPECT_EQ(app.ClipboardText(), userInfo.Id());
    Pass();
    EXPECT_EQ(gui.Find(GuiElementKind::TextArea, "Session:")->Value, "7");
}

TEST_F(DebugMenuTest, OpenHoldsTheBannerOnceAndShowsTheBackgroundCloseGivesBoth) {
    Start();
    menu->Open();
    // The second Open must not take another hold, because the single Close below has to bring the
    // count back to zero.
    menu->Open();
    EXPECT_EQ(ads.Holds, 1);
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(background->Alpha(), 1.0f);
    EXPECT_TRUE(background->BlocksRaycasts());
    gui.Press("Close");
    Pass();
    EXPECT_EQ(ads.Holds, 0);
    EXPECT_FALSE(background->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(background->Alpha(), 0.0f);
    EXPECT_FALSE(background->BlocksRaycasts());
}

TEST_F(DebugMenuTest, WithoutAMediatorOpeningHoldsNothing) {
    // The second argument leaves the ads mediator out of the container, so opening and closing
    // must work with no one to ask for a hold.
    Start({}, false);
    menu->Open();
    menu->Close();
    EXPECT_EQ(ads.Holds, 0);
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(DebugMenuTest, DisposingReleasesTheBannerHold) {
    Start();
    menu->Open();
    // The menu is still open when its container goes, so its disposal has to return the hold that
    // Close would have returned.
    container.reset();
    EXPECT_EQ(ads.Holds, 0);
}

TEST_F(DebugMenuTest, ErrorsSwitchTheConsolePopupOnAndTheLogsWidgetFlagDrivesIt) {
    auto& console = GameObject::Create("Console").AddComponent<LogConsole>();
    // Set before the menu starts, so the first check covers the flag's initial value and the next
    // one a later change.
    profile.LogsWidgetEnabled.SetValue(true);
    Start();
    EXPECT_TRUE(console.PopupEnabled());
    profile.LogsWidgetEnabled.SetValue(false);
    EXPECT_FALSE(console.PopupEnabled());

    LogCapture quiet;
    Log::Info("plain");
    Log::Warning("careful");
    EXPECT_FALSE(console.PopupEnabled());
    Log::Error("broken");
    EXPECT_TRUE(console.PopupEnabled());
    console.SetPopupEnabled(false);
    Log::Exception(std::runtime_error("thrown"));
    EXPECT_TRUE(console.PopupEnabled());
    // An error shows the popup directly on the console and leaves the player's stored choice
    // alone.
    EXPECT_FALSE(profile.LogsWidgetEnabled.Value());
}

TEST_F(DebugMenuTest, TheShakeSwitchDefaultsOnAndWritesOnlyChanges) {
    EXPECT_TRUE(DebugMenu::DetectShakeEnabled());
    // The switch already reads as on, so setting it on again is no change and must not create a
    // key.
    DebugMenu::SetDetectShakeEnabled(true);
    EXPECT_FALSE(app.Preferences().HasKey("Debug.DetectShakeEnabled"));
    DebugMenu::SetDetectShakeEnabled(false);
    EXPECT_EQ(app.Preferences().GetInt("Debug.DetectShakeEnabled", -1), 0);
    // Drops the remembered value, so the next read has to come from the preferences, where the 0
    // written above makes it off.
    DebugMenu::ForgetDetectShakeEnabled();
    EXPECT_FALSE(DebugMenu::DetectShakeEnabled());
}

TEST_F(DebugMenuTest, ADragWithTheFirstButtonInsideTheScrollViewScrollsByItsDelta) {
    Start();
    menu->Open();
    Pass();
    const GuiElement* view = nullptr;
    for (const auto& element : gui.LastPass().Elements)
        if (element.Kind == GuiElementKind::ScrollView) view = &element;
    ASSERT_NE(view, nullptr);
    const Vec2 inside(view->Area.x + 5.0f, view->Area.y + 5.0f);
    // The right edge, x + width, already counts as outside the view.
    const Vec2 outside(view->Area.x + view->Area.width, view->Area.y + 5.0f);
    struct Case {
        Vec2 at;
        int button;
        GuiEventType type;
        Vec2 scroll;
    };
    // Only the first row meets all three conditions: inside, button 0 and a drag. Its delta of (3,
    // 10) is subtracted from a scroll of (0, 0), giving (-3, -10); each other row breaks one
    // condition and must leave the scroll at zero.
    const Case cases[] = {
        {inside, 0, GuiEventType::MouseDrag, Vec2(-3.0f, -10.0f)},
        {inside, 1, GuiEventType::MouseDrag, Vec2()},
        {inside, 0, GuiEventType::MouseDown, Vec2()},
        {outside, 0, GuiEventType::MouseDrag, Vec2()},
    };
    for (const auto& c : cases) {
        // The position is kept in the preferences, so it is zeroed before each start to keep one
        // case's scroll out of the next.
        Prefs("DebugMenu").SetVector2("ScrollPosition", Vec2());
        Start();
        menu->Open();
        Pass(GuiEvent{c.type, c.at, Vec2(3.0f, 10.0f), c.button});
        // No case expects the default (1, 1), so a missing value would fail and not pass for zero.
        EXPECT_EQ(Prefs("DebugMenu").GetVector2("ScrollPosition", Vec2(1, 1)), c.scroll);
    }
}

}  // namespace
}  // namespace landrix
