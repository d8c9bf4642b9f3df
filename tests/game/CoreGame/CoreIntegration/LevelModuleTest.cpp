// The level played as the application plays it: the level scene loaded as a module by the
// application object, its installer building the board and the controller from the shipped
// content, its screens answered by pressing their buttons, its debug rows drawn through a
// recording GUI, and the search player landing tray figures as a release over a cell does. Frames
// are 1/60 s on a manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Scripts/CoreGame/CoreIntegration/BoardRandomSources.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameScene.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "tests/core/Core/UI/PanelTestSupport.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/BaseApp.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/scene/RectTransform.h"
#include "core/Core/Diagnostic/IDebugEntry.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/PreferenceStore.h"
#include "engine/gui/RecordingGui.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "simulation/SearchPlayer.h"
#include "support/KeyLocalizer.h"
#include "support/ShippedGameContent.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/ScopedScreen.h"
#include "tests/core/Core/App/Wallet/WalletRig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidget.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Utilities/Extensions/StringExtension.h"

namespace landrix::testing {
namespace {

// Neither task awaits anything, so the loading screen adds no waiting of its own when a module is
// started or left.
class InstantLoadingScreen final : public ILoadingScreen {
public:
    Task<> ShowLoading(float) override { co_return; }
    Task<> HideLoading() override { co_return; }
};

// StartGame is left empty so that no level starts by itself: a test chooses its level and calls
// PlayModule on this object.
class PlayingApp final : public BaseApp {
public:
    void StartGame() override {}
};

// What the application's core binds that the level module takes from its parent.
struct ApplicationServices final : Installer {
    // The camera and the three popup roots are dereferenced here, so the fixture has to set those
    // pointers before it runs the context. The instances bound from this struct stay its own
    // members, which lets a test prepare them beforehand and read them after the level.
    void InstallBindings(Container& container) override {
        container.Bind<Camera>().FromInstance(*systemCamera).WithId(BaseApp::SYSTEM_CAMERA_ID);
        container.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
        container.Bind<InstantLoadingScreen>().To<ILoadingScreen>().FromInstance(loading);
        container.Bind<Wallet>().To<IWallet, Wallet>().FromInstance(wallet.wallet);
        container.Bind<RecordingAnalytics>().To<IAnalyticsService>().FromInstance(analytics);
        container.Bind<KeyLocalizer>().To<ILocalizer>().FromInstance(localizer);
        container.Bind<CommonProfile>().FromInstance(common);
        container.Bind<PlayerProgressProfile>().FromInstance(progress);
        container.Bind<AudioService>().AsSingle();
        container.Bind<LevelSeed>().FromInstance(seed);
        container.Bind<StepsCompletedProfile>().FromInstance(tutorials);
        container.Bind<PanelHelper>().AsSingle();
        container.Bind<testing::ScriptedNavigationStack>().To<IPlatformNavigationStack>().FromInstance(navigation);
        // The three roots have the same type, RectTransform, so the id alone tells the container
        // which one is meant.
        container.Bind<RectTransform>().FromInstance(*gamePopupsRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(*systemPopupsRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(*overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
    }
    // Bound as an instance, so a test can still set its Value after the context has run, as long
    // as it does so before the module starts.
    LevelSeed seed;
    StepsCompletedProfile tutorials;
    testing::ScriptedNavigationStack navigation;
    // These four pointers are borrowed from objects of the bootstrap scene, which the fixture's
    // constructor creates. This struct never frees them.
    RectTransform* gamePopupsRoot = nullptr;
    RectTransform* systemPopupsRoot = nullptr;
    RectTransform* overlayRoot = nullptr;
    Camera* systemCamera = nullptr;
    InstantLoadingScreen loading;
    WalletRig wallet;
    RecordingAnalytics analytics;
    KeyLocalizer localizer;
    CommonProfile common;
    PlayerProgressProfile progress;
};

// `result` means something only when `finished` is true. Both `finished` and `trouble` can be set,
// because a module may still end in the frames granted after the playing loop gave up.
struct PlayResult {
    bool finished = false;
    CoreGameModuleResult result = CoreGameModuleResult::None;
    int landings = 0;
    int revives = 0;
    std::string trouble;
};

// Each test gets its own loop, scenes, wallet and analytics, while the content is shared by the
// whole suite and so must not be changed by a test.
class LevelModuleTest : public ::testing::Test {
protected:
    // Loading happens once per suite, not once per test. The playthrough suite derives from this
    // class and counts as a suite of its own, so it loads the content anew after the other one has
    // released it.
    static void SetUpTestSuite() { content = testing::LoadShippedGameContent(); }
    static void TearDownTestSuite() { content.reset(); }

    // The order matters: the scene must exist before objects are created in it, the camera and
    // popup roots must be set before the context runs the installer, and the history can be
    // resolved only from a container that has been built.
    LevelModuleTest() {
        CoreGameScene::RegisterTemplates(catalog);
        scenes.CreateScene("Bootstrap");
        services.systemCamera = &GameObject::Create("SystemCamera").AddComponent<Camera>();
        auto& systemCanvas = GameObject::Create("SystemCanvas");
        systemCanvas.AddComponent<RectTransform>();
        systemCanvas.AddComponent<Canvas>();
        // This pointer lives in static state and outlasts the fixture, which is why the destructor
        // sets it back to null.
        InputUtility::SetUiGraphicRaycaster(&systemCanvas.AddComponent<GraphicRaycaster>());
        services.gamePopupsRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "GamePopupsRoot");
        services.systemPopupsRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "SystemPopupsRoot");
        services.overlayRoot = &UiKit::Stretch(systemCanvas.GetTransform(), "SystemOverlay");
        app = &GameObject::Create("App").AddComponent<PlayingApp>();
        auto& context = GameObject::Create("SceneContext").AddComponent<SceneContext>();
        context.SetInstallers({&services});
        context.Run();
        // The application object is added as a plain component, so its dependencies are injected
        // by hand once the container is ready.
        context.GetContainer().Inject(*app);
        CoreGameScene::Register(scenes, *content);
        auto& history = context.GetContainer().Resolve<ModuleHistory>();
        // The two handlers keep `module` in step with the level's life. Setting it to null on
        // unload is what lets the waiting loops notice the end before they use an object that went
        // with the module.
        loaded = history.OnModuleLoaded().Subscribe([this](Container& container) { module = &container; });
        unloaded = history.OnModuleUnloaded().Subscribe([this](Container&) { module = nullptr; });
    }
    ~LevelModuleTest() override {
        // Shutdown runs in the destructor's body, while all members are still alive. Left to
        // member destruction it would come too late: `services` is declared after `scenes` and is
        // destroyed first, though the scenes hold objects that use it.
        scenes.Shutdown();
        InputUtility::SetUiGraphicRaycaster(nullptr);
    }

    // Runs frames until `ready` holds; false after `limit` frames without it.
    template <class TReady>
    bool FramesUntil(TReady ready, int limit) {
        // The condition is tested before a frame is run, so a state that already holds costs no
        // frame.
        for (int i = 0; i < limit; ++i) {
            if (ready()) return true;
            loop.Frame();
        }
        // One more look after the last frame: with a limit of 1 the condition is tested, a single
        // frame runs, and it is tested again.
        return ready();
    }

    // The click goes straight to the button, without a raycast, so it does not matter whether
    // something covers it. A missing or disabled button gives false, which callers use to try
    // another answer or to fail.
    static bool Press(CoreLevelScreens& screens, const char* name) {
        Button* button = screens.FindButton(name);
        if (!button || !button->IsInteractable()) return false;
        PointerEventData click;
        button->OnPointerClick(click);
        return true;
    }

    // Plays the level until its module ends: the search player lands a figure whenever the board
    // takes input, a free revive is taken whenever one is offered, and the win screen is left by
    // its button.
    // Plays the level's module until it has loaded; false when it did not.
    bool Start(int level, bool showGoal = false) {
        const CoreModuleArguments arguments(level, showGoal);
        // The task is kept in a member because it runs on long after this method returns; it
        // completes when the level's module ends.
        playing = app->PlayModule<CoreGameToken, CoreModuleArguments>(CoreGameScene::Name, arguments);
        // Waiting also stops when the task completes without a loaded module, so a failed start is
        // reported at once and not after all 600 frames, which are 10 s of game time.
        FramesUntil([&] { return module != nullptr || playing.IsCompleted(); }, 600);
        if (!module && playing.IsFaulted()) {
            try {
                // GetResult throws the exception the task ended with, and its text then goes into
                // the test's failure message.
                playing.GetResult();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the level did not start: " << error.what();
            }
        }
        return module != nullptr;
    }

    // Alternates between waiting for the level to settle and giving it one answer, a button press
    // or a landing, until the module unloads or something goes wrong. Trouble is returned as text
    // and not asserted here, so the calling test can add the number of landings to it.
    PlayResult Play(int level) {
        PlayResult played;
        if (!Start(level)) {
            played.trouble = "the level module did not load";
            return played;
        }
        // The references taken here point into the module's container, so they may be used only
        // while `module` is not null.
        auto& screens = module->Resolve<CoreLevelScreens>();
        auto& grid = module->Resolve<StackelGridArea>();
        auto& queue = module->Resolve<IFigureQueueProvider>();
        const auto& input = module->Resolve<GameInputDisabler>().IsInputEnabledRx();
        const auto& processing = module->Resolve<IGridProcessing>().IsProcessing();
        const auto& levelData = content->Levels.Levels[static_cast<std::size_t>(level)];
        // The player looks at the live grid and at the same goal and building content as the
        // level, so its choices follow the board as it changes.
        const simulation::SearchPlayer player(grid, module->Resolve<ILandedBuildingsInfoProvider>(),
                                              module->Resolve<ICollectedResourceProvider>(), levelData.Goal,
                                              content->Buildings);
        // The module's objects go with it: nothing of it is touched once it has unloaded.
        for (int step = 0; step < 1000 && module; ++step) {
            // The null test comes first so that nothing of an unloaded module is read. An open
            // screen counts as settled even with input off; without one, a landing needs input on,
            // the grid idle and at least one figure in the tray, all in the same frame.
            const auto settled = [&] {
                return !module || screens.OpenScreen() ||
                       (input.Value() && !processing.Value() && !queue.ActiveQueueFigures().empty());
            };
            // 1200 frames are 20 s of game time, which leaves room for long chains of board
            // processing and for delayed screens.
            if (!FramesUntil(settled, 1200)) {
                played.trouble = "the level neither takes input nor shows a screen";
                break;
            }
            // The wait may have ended because the module unloaded, and then `screens` must not be
            // touched again.
            if (!module) break;
            // A screen is answered before any landing is considered, even if the board would take
            // a figure.
            if (GameObject* open = screens.OpenScreen()) {
                const std::string name = open->Name();
                // Press is part of each condition, so a known screen whose button is missing or
                // disabled falls through to the last branch. A revive screen without a usable free
                // revive is thus reported as "the level ended on ReviveScreen".
                if (name == "ReviveScreen" && Press(screens, "FreeReviveButton")) {
                    ++played.revives;
                } else if (name == "WinScreen" && Press(screens, "MainMenuButton")) {
                } else if (name == CoreLevelScreens::GoalPopupName && Press(screens, "PlayButton")) {
                } else {
                    played.trouble = "the level ended on " + name;
                    break;
                }
                // The pressed screen closes as it answers; its flow goes on in the next frames.
                FramesUntil([&] { return !module || screens.OpenScreen() != open; }, 600);
                continue;
            }
            // The choice is made afresh for each landing, since the previous one may have changed
            // both the board and the tray.
            const auto move = player.Choose(queue.ActiveQueueFigures());
            if (!move) {
                played.trouble = "the board takes input but no tray figure fits";
                break;
            }
            // The figure is landed on the grid directly, without pointer or drag, and a refusal
            // means that player and grid disagree about free cells.
            if (!simulation::SearchPlayer::Land(grid, *move->figure, move->cell)) {
                played.trouble = "the grid refused a landing the player found free";
                break;
            }
            ++played.landings;
            // Gives the landing a frame to take effect before the loop asks again whether the
            // board is settled.
            loop.Frame();
        }
        // The module's container can go before the play task completes, so the task gets frames of
        // its own to finish.
        FramesUntil([&] { return playing.IsCompleted(); }, 600);
        if (!playing.IsCompleted()) {
            // An earlier trouble is kept, because it lies nearer to the cause than the module's
            // failure to end.
            if (played.trouble.empty()) played.trouble = "the module did not end";
            return played;
        }
        played.finished = true;
        played.result = playing.GetResult()->Result();
        return played;
    }

    static inline std::unique_ptr<CoreGameContent> content;

    // The main catalog while the test runs: the level's templates are found in it.
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    // Declared before the scenes and the input, which are built on this loop. Members are
    // destroyed in reverse order, so the loop also outlasts them.
    ManualLoop loop{1.0 / 60.0};
    SceneManager scenes{loop.loop};
    Input input{loop.loop};
    ScopedScreen screen{540, 960};
    ApplicationServices services;
    PlayingApp* app = nullptr;
    // Borrowed, and set only between the history's loaded and unloaded signals; null means that no
    // level is there to be asked.
    Container* module = nullptr;
    Task<std::shared_ptr<CoreGameToken>> playing;
    // The subscriptions come last in the class and are therefore destroyed first, before the
    // members their handlers write to.
    Subscription loaded;
    Subscription unloaded;
};

// A shipped level and the seed of its random sources.
class LevelModulePlaythroughTest : public LevelModuleTest,
                                   public ::testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(LevelModulePlaythroughTest, TheSearchPlayerWinsTheLevelPlayedAsAModule) {
    const auto [level, seed] = GetParam();
    // The parameters are a fixed range of levels, so with fewer shipped levels the surplus cases
    // are skipped and do not index past the end.
    if (level >= static_cast<int>(content->Levels.Levels.size())) GTEST_SKIP() << "the campaign is shorter";
    // The level is made the next one to pass: for level 3 the count starts at 3, and the win must
    // raise it to 4. The seed is set here too, before Play starts the module that draws from it.
    services.common.LevelsPassedCount.SetValue(level);
    services.seed.Value = seed;

    const PlayResult played = Play(level);
    // An assertion, because the checks below say nothing useful about a level that did not end.
    ASSERT_TRUE(played.finished) << played.trouble << " after " << played.landings << " landings";
    EXPECT_GT(played.landings, 0) << "a level is not won before its first landing";
    EXPECT_EQ(played.result, CoreGameModuleResult::Win)
        << ToString(played.result) << " after " << played.landings << " landings and " << played.revives
        << " revives: " << played.trouble;
    EXPECT_EQ(services.common.LevelsPassedCount.Value(), level + 1) << "a first win passes the level";
    // Counting the events, and not just finding one, also catches an end that is logged twice.
    int ends = 0;
    for (const auto& logged : services.analytics.Events) {
        if (logged.Name != "Level End") continue;
        ++ends;
        EXPECT_EQ(*logged.Parameters.Find("result")->AsText(), "Win");
    }
    EXPECT_EQ(ends, 1);
    for (const auto& reward : content->Levels.Levels[static_cast<std::size_t>(level)].Rewards) {
        // A reward of zero or less brings no payment, so none is looked for.
        if (reward.Count <= 0) continue;
        bool paid = false;
        const std::string payment = std::string(ToString(reward.CurrencyType)) + "+" + std::to_string(reward.Count);
        for (const auto& batch : services.wallet.batches) {
            // The "=" after the amount closes the number: a payment of "Money+2" must not be found
            // in a batch that starts with "Money+20=". The ending ties the payment to the win and
            // not to some other source.
            paid |= batch.starts_with(payment + "=") && batch.ends_with("<- Level win//");
        }
        EXPECT_TRUE(paid) << "the win pays " << ToString(reward.CurrencyType);
    }
}

TEST_F(LevelModuleTest, TheLevelsSettingsAreTheContentsOwn) {
    ASSERT_TRUE(Start(1));
    // Addresses are compared, not values, so a copy with equal settings would fail: the module has
    // to use the very objects the content holds.
    EXPECT_EQ(&module->Resolve<QueueConfig>(), &content->Queue);
    EXPECT_EQ(&module->Resolve<FiguresConfig>(), &content->Figures);
    EXPECT_EQ(&module->Resolve<ReliefsConfig>(), &content->Reliefs);
    EXPECT_EQ(&module->Resolve<LinesComboConfig>(), &content->LinesCombo);
    EXPECT_EQ(&module->Resolve<UIGameCoreConfig>(), &content->UIGameCore);
    EXPECT_EQ(&module->Resolve<CollectBlockInBuildingConfig>(), &content->CollectBlockInBuilding);
    EXPECT_EQ(&module->Resolve<BurningCellsConfig>(), &content->BurningCells);
    EXPECT_EQ(&module->Resolve<ParachuteViewConfig>(), &content->ParachuteView);
}

// Draws the module's debug row named `entry` in one recording pass, pressing `button`.
void PressDebugButton(Container& module, const std::string& entry, const std::string& button) {
    // The preferences sit on a fresh store, so no setting saved by an earlier press can change how
    // the row draws.
    PreferenceStore store;
    Prefs prefs("DebugMenu", nullptr, store);
    for (auto* candidate : module.ResolveAll<IDebugEntry>()) {
        if (candidate->Name() != entry) continue;
        RecordingGui gui;
        // The press is queued before the pass and is answered when the row draws a button with
        // that text.
        gui.Press(button);
        DebugEntryResult result = DebugEntryResult::Close;
        gui.RunPass([&](IGui&) { result = candidate->Draw(prefs); });
        // A press that no button took stays unanswered, so a renamed or hidden button fails here
        // and does not pass as a press without effect.
        EXPECT_TRUE(gui.Unanswered().empty()) << entry << " draws no \"" << button << "\"";
        EXPECT_EQ(result, DebugEntryResult::Nothing);
        // Leaves at the first row with the name; getting past the loop means that the module bound
        // no such row.
        return;
    }
    ADD_FAILURE() << "the level binds no debug row " << entry;
}

TEST_F(LevelModuleTest, TheLevelsDebugRowsAreTheQueueThenTheLevelUnfoldedAtWeightFiveBesideTheTutorials) {
    ASSERT_TRUE(Start(1));
    std::vector<std::string> names;
    for (const auto* entry : module->ResolveAll<IDebugEntry>()) {
        names.push_back(entry->Name());
        // The tutorials' row is bound beside the level's own two and follows other rules: it
        // folds, and it weighs 1.1 where they weigh 5.
        const bool tutorials = entry->Name() == "TutorialCheats";
        EXPECT_EQ(entry->Foldable(), tutorials) << entry->Name();
        EXPECT_EQ(entry->SortingWeight(), tutorials ? 1.1f : 5.0f) << entry->Name();
    }
    // The tutorials' row is taken out wherever it stands, so only the order of the other two is
    // checked.
    std::erase(names, "TutorialCheats");
    EXPECT_EQ(names, (std::vector<std::string>{"QueueCheats", "LevelCheats"}));
}

TEST_F(LevelModuleTest, TheLevelRowWinsOrLosesAtOnceWhateverTheBoard) {
    struct Case {
        const char* button;
        const char* screen;
        // The win screen waits for its delay; the cheat's loss has none.
        int framesAtMost;
        const char* leaveBy;
        CoreGameModuleResult result;
        const char* endResult;
        const char* endReason;
    };
    // Both cases go through the same steps. The loss must show its screen within a single frame,
    // while the win may take up to 600.
    const Case cases[] = {
        {"Win level", "WinScreen", 600, "MainMenuButton", CoreGameModuleResult::Win, "Win", "Win level"},
        {"Lose level", "LoseScreen", 1, "RestartButton", CoreGameModuleResult::Restart, "Lose", "cheats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Both cases run in one fixture, so the events of the first are dropped to leave a single
        // level end for the second.
        services.analytics.Events.clear();
        ASSERT_TRUE(Start(2));
        auto& screens = module->Resolve<CoreLevelScreens>();
        // The cheat is pressed only once the board takes input, so it meets a level in play and
        // not one still being set up.
        ASSERT_TRUE(FramesUntil([&] { return module->Resolve<GameInputDisabler>().IsInputEnabledRx().Value(); }, 600));
        PressDebugButton(*module, "LevelCheats", c.button);
        ASSERT_TRUE(FramesUntil([&] { return screens.OpenScreen() != nullptr; }, c.framesAtMost));
        EXPECT_EQ(screens.OpenScreen()->Name(), c.screen);
        ASSERT_TRUE(Press(screens, c.leaveBy));
        ASSERT_TRUE(FramesUntil([&] { return playing.IsCompleted(); }, 600));
        EXPECT_EQ(playing.GetResult()->Result(), c.result);
        std::vector<std::string> ends;
        for (const auto& logged : services.analytics.Events) {
            if (logged.Name == "Level End") {
                ends.push_back(*logged.Parameters.Find("result")->AsText() + " / " +
                               *logged.Parameters.Find("reason")->AsText());
            }
        }
        // The whole list is compared, so a second level end fails as well as a wrong reason. The
        // win expects "Win / Win level", the loss "Lose / cheats".
        EXPECT_EQ(ends, std::vector<std::string>{std::string(c.endResult) + " / " + c.endReason});
    }
}

TEST_F(LevelModuleTest, TheHudsMoneyCounterFollowsTheWalletAndPunchesToWhatTheWinPays) {
    // The money is added before the level starts, so the counter has to read an existing balance
    // and cannot rely on a change signal.
    services.wallet.wallet.Add("Money", 40, SourceData("test", "setup"));
    ASSERT_TRUE(Start(2));
    auto& screens = module->Resolve<CoreLevelScreens>();
    CurrencyWidget* money = screens.MoneyWidget();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->ValueText()->GetText(), "40") << "the balance shows at once";
    EXPECT_EQ(money->Icon(), UiKitSprites::Coin());
    ASSERT_TRUE(FramesUntil([&] { return module->Resolve<GameInputDisabler>().IsInputEnabledRx().Value(); }, 600));

    PressDebugButton(*module, "LevelCheats", "Win level");
    ASSERT_TRUE(FramesUntil([&] { return screens.OpenScreen() != nullptr; }, 600));
    // By the time the win screen is open the wallet already holds the reward, while the counter
    // still shows the old 40.
    const int balance = services.wallet.Balance("Money");
    ASSERT_GT(balance, 40) << "level 2 pays money";
    EXPECT_EQ(money->ValueText()->GetText(), "40") << "the count changes during the counter's punch";
    float widest = 1.0f;
    const std::string paid = StringExtension::ToStringAsFormattedView(balance, false);
    // The condition doubles as a probe: it runs before each frame and notes the largest scale so
    // far, up to the frame in which the new text appears. The scale must have passed 1.05 by then.
    EXPECT_TRUE(FramesUntil(
        [&] {
            widest = std::max(widest, money->GetTransform().LocalScale().x);
            return money->ValueText()->GetText() == paid;
        },
        60));
    EXPECT_GT(widest, 1.05f) << "the counter punches out";
    // Another second lets the punch run out, so that the scale can be compared with exactly 1.
    loop.Frames(60);
    EXPECT_NEAR(money->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "and settles back";

    services.wallet.wallet.Add("Crystals", 5, SourceData("test", "elsewhere"));
    EXPECT_EQ(money->ValueText()->GetText(), paid) << "other currencies leave it alone";
}

TEST_F(LevelModuleTest, TheQueueRowDealsTheNextSetInPlaceOfTheTray) {
    ASSERT_TRUE(Start(2));
    auto& queue = module->Resolve<IFigureQueueProvider>();
    ASSERT_TRUE(FramesUntil([&] { return module->Resolve<GameInputDisabler>().IsInputEnabledRx().Value(); }, 600));
    // A copy, because the tray is about to change. Figures are compared as pointers, so an equal
    // figure in the same place would count as another one.
    const std::vector<Figure*> first = queue.ActiveQueueFigures();
    const auto tray = static_cast<int>(first.size());
    const int left = queue.TotalFiguresLeftRx().Value();
    ASSERT_GT(tray, 0);
    // With a tray of 3 this asks for at least 7 figures left, enough for the next set to be a full
    // tray; a short last set would break the size check at the end.
    ASSERT_GT(left, 2 * tray) << "the level queues more than two trays";

    PressDebugButton(*module, "QueueCheats", "Log queue");
    EXPECT_EQ(queue.ActiveQueueFigures(), first) << "logging changes nothing";
    EXPECT_EQ(queue.TotalFiguresLeftRx().Value(), left);
    PressDebugButton(*module, "QueueCheats", "Next set");
    loop.Frames(60);
    // With a tray of 3 and 12 figures left, the count must read 9.
    EXPECT_EQ(queue.TotalFiguresLeftRx().Value(), left - tray) << "the old tray is gone, a new one dealt";
    EXPECT_EQ(static_cast<int>(queue.ActiveQueueFigures().size()), tray);
}

// The recipe rows the goal popup shows, as the names of their building, land and resource pictures.
std::vector<std::string> Recipes(const GameObject& popup) {
    std::vector<std::string> rows;
    for (const auto* row : popup.GetComponentsInChildren<ReceiptWidgetView>()) {
        // A row that is not active in the hierarchy is not on screen and does not belong in the
        // list.
        if (!row->GetGameObject().ActiveInHierarchy()) continue;
        // The three pictures are read without a null test, so each visible row must have all its
        // sprites set.
        rows.push_back(row->_buildingIcon->GetSprite()->Name + " + " + row->_blockIcon->GetSprite()->Name + " = " +
                       row->_resourceIcon->GetSprite()->Name);
    }
    return rows;
}

TEST_F(LevelModuleTest, ALevelThatAsksForItOpensOnTheGoalsRecipesAndTakesNoFigureUntilItCloses) {
    // Level 4 asks for wood and food.
    const auto& goal = content->Levels.Levels[4].Goal.ResourceToCollect;
    ASSERT_EQ(goal.size(), 2u);
    // The second argument asks for the goal popup at the start; the other tests leave it false and
    // go straight into play.
    ASSERT_TRUE(Start(4, true));
    auto& screens = module->Resolve<CoreLevelScreens>();
    const auto& input = module->Resolve<GameInputDisabler>().IsInputEnabledRx();
    ASSERT_TRUE(FramesUntil([&] { return screens.OpenScreen() != nullptr; }, 600));
    EXPECT_EQ(screens.OpenScreen()->Name(), CoreLevelScreens::GoalPopupName);
    std::vector<std::string> expected;
    for (const auto& entry : goal) {
        ResourceViewConfigInfo info;
        ASSERT_TRUE(content->UIGameCore.TryGetResourceViewConfigInfo(entry.Type, info));
        // The expected text is built from the content in the order of the goal, so the popup's
        // rows must match in order as well as in pictures.
        expected.push_back(info.BuildingSprite + " + " + info.BlockSprite + " = " + info.ResourceSprite);
    }
    EXPECT_EQ(Recipes(*screens.OpenScreen()), expected);
    // Half a second passes with the popup open, so input that came on by itself after a short
    // delay would be noticed.
    loop.Frames(30);
    EXPECT_FALSE(input.Value()) << "the board waits for the popup";

    ASSERT_TRUE(Press(screens, "PlayButton"));
    ASSERT_TRUE(FramesUntil([&] { return input.Value(); }, 600));
    EXPECT_EQ(screens.OpenScreen(), nullptr);

    // The HUD's help button opens it again in play, holding the board while it is open.
    Button* help = nullptr;
    // The help button belongs to the HUD and not to an open screen, so it is searched for by name
    // among all buttons below the screens object.
    for (auto* button : screens.GetGameObject().GetComponentsInChildren<Button>()) {
        if (button->GetGameObject().Name() == "HintChainHelpButton") help = button;
    }
    ASSERT_NE(help, nullptr);
    PointerEventData click;
    help->OnPointerClick(click);
    // No frame runs between the click and this check, so the popup has to open, and block input,
    // within the click itself.
    ASSERT_NE(screens.OpenScreen(), nullptr);
    EXPECT_EQ(Recipes(*screens.OpenScreen()), expected);
    EXPECT_FALSE(input.Value());
    ASSERT_TRUE(Press(screens, "PlayButton"));
    // In play a single frame must be enough to give the board back, unlike at the start of the
    // level, where 600 are allowed.
    loop.Frame();
    EXPECT_TRUE(input.Value());
}

// The range leaves out its end, so levels 0 to 12 are played, each with three seeds: 39
// playthroughs in all.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelModulePlaythroughTest,
                         ::testing::Combine(::testing::Range(0, 13), ::testing::Values(3u, 2024u, 4711u)));

}  // namespace
}  // namespace landrix::testing
