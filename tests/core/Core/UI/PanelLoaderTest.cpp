/*
 * Panel loaders are tested from binding to disposal: a loader takes a template from the catalog,
 * or a panel lying in the scene, places it under a root, follows its show and hide, and cleans up
 * afterwards. PanelLoaderTest binds the services the loaders need in a container. AddTemplate
 * registers a template, Bind creates its loader under the same key, and Load runs frames until the
 * panel is there. The loader's state goes from Unloaded through Loading and Loaded to Showing, and
 * loading is refused while the panel shows. Further tests cover the panel registry, the core
 * installer, rebinding and streams that end with a panel.
 */
#include "core/Core/UI/Loaders/PanelLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/RectTransform.h"
#include "support/FakeAdsMediator.h"
#include "support/ScriptedModuleHistory.h"

namespace landrix {
namespace {

using testing::PanelFixture;

using FakeModuleHistory = testing::ScriptedModuleHistory;

using testing::FakeAdsMediator;

// A panel template that knows which container injected it.
class MarkedPanel : public Panel {
public:
    // Filled from the string bound under the id MARK, so the value tells whether the root or a
    // module's container did the injection.
    void Construct(Id<"MARK", std::string> mark) { Mark = mark.Get(); }
    std::string Mark;
};

class PanelLoaderTest : public PanelFixture {
protected:
    PanelLoaderTest() {
        // A banner is wanted from the start, so a panel that refuses it has something to hold
        // back.
        ads.Required.SetValue(true);
        container.emplace();
        container->Bind<ILocalizer>().FromInstance(localizer);
        container->Bind<IPlatformNavigationStack>().FromInstance(navigation);
        container->Bind<IModuleHistory>().FromInstance(history);
        container->Bind<IAdsMediator>().FromInstance(ads);
        container->Bind<PanelHelper>().AsSingle();
        // The three roots share one type and differ only by id; the parent type given to a loader
        // picks between them.
        container->Bind<RectTransform>().FromInstance(gameRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
        container->Bind<RectTransform>().FromInstance(systemRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
        container->Bind<RectTransform>().FromInstance(overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
        container->Bind<std::string>().FromInstance(rootMark).WithId("MARK");
    }

    // A template under `key` whose root carries a panel of type P (none with `withPanel` false).
    template <class P = Panel>
    void AddTemplate(const std::string& key, bool withPanel = true) {
        // The outer function runs when the catalog loads the key, and it is what templateLoads
        // counts. The inner one builds the content of an instance, so instantiating a kept
        // template again leaves the count alone.
        catalog.Register<Prefab>(key, [this, key, withPanel] {
            ++templateLoads[key];
            return std::make_shared<Prefab>(key, [withPanel](GameObject& root) {
                root.AddComponent<RectTransform>();
                if (withPanel) AddInjectedComponent<P>(root);
            });
        });
    }
    template <class P = Panel>
    IPanelLoaderT<P>& Bind(const std::string& key, PanelOptions options = PanelOptions::None,
                           PanelParentType root = PanelParentType::Game) {
        // The key is both the catalog address and the binding's id, so a test needs its template
        // registered under the name it later resolves.
        CoreExtensions::BindPanel<P>(*container, CatalogRef(key), root, options, key);
        container->ResolveRoots();
        return container->Resolve<IPanelLoaderT<P>>(key);
    }
    template <class P>
    P* Load(IPanelLoaderT<P>& loader) {
        // Serves loads that finish at once as well as those that take frames. GetResult throws if
        // the load failed.
        auto task = loader.LoadPanel();
        FramesUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    void Show(Panel& panel) { panel.ShowAsync().Forget(); }

    AssetCatalog catalog;
    RectTransform& gameRoot = GameObject::Create("GameRoot").AddComponent<RectTransform>();
    RectTransform& systemRoot = GameObject::Create("SystemRoot").AddComponent<RectTransform>();
    RectTransform& overlayRoot = GameObject::Create("OverlayRoot").AddComponent<RectTransform>();
    FakeModuleHistory history;
    FakeAdsMediator ads;
    std::string rootMark = "root";
    std::map<std::string, int> templateLoads;
    // The last member, so it is destroyed before the catalog, the roots, the history and the other
    // instances bound in it. Being optional, it can also be torn down in the middle of a test.
    std::optional<Container> container;
};

TEST_F(PanelLoaderTest, ALoadedPanelIsPlacedUnderItsRootAndRemovedAfterItsHide) {
    AddTemplate("exit");
    auto& loader = Bind("exit", PanelOptions::None, PanelParentType::System);
    std::vector<PanelLoaderState> states;
    // The subscription delivers the current state at once, which is why the expected list begins
    // with Unloaded.
    auto watch = loader.State().Subscribe([&](PanelLoaderState s) { states.push_back(s); });
    Panel* panel = Load(loader);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().Parent(), &systemRoot);
    EXPECT_EQ(loader.Panel(), panel);
    Show(*panel);
    EXPECT_EQ(loader.State().Value(), PanelLoaderState::Showing);
    panel->Hide();
    // The loader lets go of the panel during Hide, before any frame; the object itself is
    // destroyed only when the frame below ends.
    EXPECT_EQ(loader.Panel(), nullptr);
    EXPECT_EQ(states, (std::vector<PanelLoaderState>{PanelLoaderState::Unloaded, PanelLoaderState::Loading,
                                                     PanelLoaderState::Loaded, PanelLoaderState::Showing,
                                                     PanelLoaderState::Unloaded}));
    loop.Frame();
    EXPECT_EQ(gameRoot.GetTransform().ChildCount() + systemRoot.GetTransform().ChildCount(), 0)
        << "the instance is destroyed at the frame's end";
    // Without KeepInMemory the template's reference is given back along with the instance.
    EXPECT_EQ(catalog.ReferenceCount("exit"), 0);
}

TEST_F(PanelLoaderTest, KeepInMemoryInstantiatesAgainWithoutLoadingAgain) {
    AddTemplate("kept");
    auto& loader = Bind("kept", PanelOptions::KeepInMemory);
    for (int round = 0; round < 2; ++round) {
        Panel* panel = Load(loader);
        Show(*panel);
        panel->Hide();
        // The state falls back to Loaded, not Unloaded: the instance goes but the template stays,
        // so the second round only instantiates.
        EXPECT_EQ(loader.State().Value(), PanelLoaderState::Loaded);
        loop.Frame();
    }
    EXPECT_EQ(templateLoads["kept"], 1);
}

TEST_F(PanelLoaderTest, TwoPreloadsInOneFrameLoadTheTemplateOnce) {
    AddTemplate("pre");
    // With AsyncLoad the first load is still under way when the second preload arrives, and the
    // two must share it.
    auto& loader = Bind("pre", PanelOptions::AsyncLoad);
    loader.PreloadPanel();
    loader.PreloadPanel();
    FramesUntil([&] { return loader.State().Value() == PanelLoaderState::Loaded; });
    // Extra frames give a stray second load the time to show up in the counts.
    loop.Frames(2);
    EXPECT_EQ(templateLoads["pre"], 1);
    EXPECT_EQ(catalog.ReferenceCount("pre"), 1);
}

TEST_F(PanelLoaderTest, FailuresReportTheirTextsAndLeaveTheLoaderUsable) {
    auto& missing = Bind("nowhere");
    auto task = missing.LoadPanel();
    // No frame has run, so without AsyncLoad a failure is already in the returned task; LoadPanel
    // itself does not throw.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    try {
        // The faulted task throws again each time it is asked, so the text can be read after the
        // check above.
        task.GetResult();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to load panel Panel from (Catalog) nowhere");
    }
    EXPECT_EQ(missing.State().Value(), PanelLoaderState::Unloaded);

    // The template itself loads; the failure comes only after instantiating, so there is an
    // instance to clean up.
    AddTemplate("bare", false);
    auto& bare = Bind("bare");
    auto noPanel = bare.LoadPanel();
    try {
        noPanel.GetResult();
        ADD_FAILURE() << "a template without the panel loads";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[PanelLoaderFromCatalog]: Can't find Panel in (Catalog) bare");
    }
    loop.Frame();
    EXPECT_EQ(gameRoot.GetTransform().ChildCount(), 0) << "the instance without a panel is destroyed";

    // Here the factory itself throws. The exception must end up in the task, and the state must
    // return from Loading to Unloaded.
    catalog.Register<Prefab>("throws", []() -> std::shared_ptr<Prefab> { throw std::runtime_error("disk"); });
    auto& throwing = Bind("throws");
    EXPECT_TRUE(throwing.LoadPanel().IsFaulted());
    EXPECT_EQ(throwing.State().Value(), PanelLoaderState::Unloaded) << "a throwing load does not stay Loading";

    AddTemplate("busy");
    auto& busy = Bind("busy");
    Show(*Load(busy));
    // Loading a panel that already shows is a misuse and gives a logic_error, while failed loads
    // give a runtime_error. This text carries the qualified type name, the earlier ones the short
    // name.
    auto again = busy.LoadPanel();
    try {
        again.GetResult();
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't load Panel landrix::Panel from state Showing");
    }
}

TEST_F(PanelLoaderTest, LoadingTwiceBeforeTheShowLeavesOneInstance) {
    AddTemplate("twice");
    auto& loader = Bind("twice");
    Panel* first = Load(loader);
    // The first load left the state at Loaded, from where a load hands out the existing instance
    // again.
    Panel* second = Load(loader);
    EXPECT_EQ(first, second);
    EXPECT_EQ(gameRoot.GetTransform().ChildCount(), 1);
}

TEST_F(PanelLoaderTest, APanelIsMadeInTheContainerOfTheModuleLoadedThen) {
    AddTemplate<MarkedPanel>("marked");
    auto& loader = Bind<MarkedPanel>("marked");
    // A child of the root container that overrides only MARK; the panel's other services still
    // come from the parent.
    Container module(&*container);
    std::string moduleMark = "module";
    module.Bind<std::string>().FromInstance(moduleMark).WithId("MARK");
    // The loader stays bound in the root container and learns of the module only through this
    // event, which has to come before the load.
    history.loaded.Invoke(module);
    MarkedPanel* inModule = Load(loader);
    EXPECT_EQ(inModule->Mark, "module");
    Show(*inModule);
    // The panel has to be hidden before the next load, as loading from Showing is refused. Since
    // nothing is kept in memory, that load makes a new instance, now with the root's mark.
    inModule->Hide();
    history.unloaded.Invoke(module);
    EXPECT_EQ(Load(loader)->Mark, "root");
}

TEST_F(PanelLoaderTest, AScenePanelIsPlacedAndPutBackWhereItWas) {
    auto& home = GameObject::Create("Home").AddComponent<RectTransform>();
    auto& panel = GameObject::Create("ScenePanel", &home.GetTransform()).AddComponent<Panel>();
    // The panel was not created by a container, so its services are passed in by hand.
    panel.Construct(localizer, nullptr, navigation);
    CoreExtensions::BindPanel<Panel>(*container, &panel, PanelOptions::None, std::string("SCENE"));
    container->ResolveRoots();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf()) << "a scene panel is deactivated at once";
    auto& loader = container->Resolve<IPanelLoaderT<Panel>>("SCENE");
    EXPECT_EQ(Load(loader), &panel);
    EXPECT_EQ(panel.GetTransform().Parent(), &home.GetTransform()) << "the default parent is where it lies";
    // Loading again with an explicit parent moves the same panel, and does so at once: the new
    // parent is checked without a frame.
    auto placed = loader.LoadPanel(PanelParentType::Overlay);
    EXPECT_EQ(panel.GetTransform().Parent(), &overlayRoot.GetTransform());
    Show(panel);
    panel.Hide();
    // A scene panel is not destroyed on hide; it is deactivated and returned to the parent it had
    // when bound.
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.GetTransform().Parent(), &home.GetTransform());
    // The cast gives the null a pointer type, which selects the overload for scene panels.
    EXPECT_THROW(CoreExtensions::BindPanel<Panel>(*container, static_cast<Panel*>(nullptr), PanelOptions::None),
                 std::invalid_argument);
}

TEST_F(PanelLoaderTest, ThePanelRegistryKnowsWhatShowsAndHoldsTheBannerForPanelsThatRefuseIt) {
    AddTemplate<Popup>("popup");
    AddTemplate("plain");
    auto& popups = Bind<Popup>("popup");
    auto& plains = Bind("plain");
    auto& helper = container->Resolve<PanelHelper>();
    Popup* popup = Load(popups);
    // Set before the show, because the hold on the banner is taken when the panel comes up. The
    // plain panel does not refuse the banner, so the count stays at 1 with both panels shown.
    popup->SetBannerRequired(false);
    Show(*popup);
    Show(*Load(plains));
    EXPECT_EQ(helper.Panels().size(), 2u);
    EXPECT_EQ(ads.Holds, 1);
    EXPECT_TRUE(helper.IsAnyPopupShown());
    // Types in the list are left out of the search. The only popup is excluded, and the plain
    // panel does not count as one.
    EXPECT_FALSE(helper.IsAnyPopupShown({typeid(Popup)}));
    popup->Hide();
    EXPECT_EQ(ads.Holds, 0) << "the hold ends when the panel de-initializes";
    EXPECT_FALSE(helper.IsAnyPopupShown());
    EXPECT_EQ(helper.Panels().size(), 1u);
    // The loader is already registered through its binding, so adding it a second time is refused.
    EXPECT_THROW(helper.AddLoader(plains), std::logic_error);
}

TEST_F(PanelLoaderTest, DisposingALoaderDeliversItsOpenPopupsResult) {
    AddTemplate<Popup>("open");
    auto& loader = Bind<Popup>("open");
    Popup* popup = Load(loader);
    auto result = popup->ShowAndWaitForResult();
    EXPECT_FALSE(result.IsCompleted());
    // Destroying the container disposes its loaders. Someone awaiting the popup would otherwise
    // wait forever, so the open result has to complete, and it does so as Close.
    container.reset();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), PopupResult::Close);
}

TEST_F(PanelLoaderTest, TheCoreInstallerGivesTheLoadingAndSplashScreensLoadersOfTheirOwn) {
    AddTemplate(KnownGuids::LOADING);
    AddTemplate(KnownGuids::APP_SPLASH);
    AddTemplate<Popup>(KnownGuids::SETTINGS_POPUP);
    CorePanelsInstaller installer;
    installer.InstallBindings(*container);
    container->ResolveRoots();
    // Both loaders have the same type, so only the id keeps them apart.
    auto& loading = container->Resolve<IPanelLoaderT<Panel>>(BaseApp::LOADING);
    auto& splash = container->Resolve<IPanelLoaderT<Panel>>(BaseApp::APP_SPLASH);
    EXPECT_NE(&loading, &splash);
    EXPECT_EQ(loading.State().Value(), PanelLoaderState::Unloaded);
    EXPECT_EQ(Load(loading)->GetTransform().Parent(), &systemRoot.GetTransform());
    EXPECT_EQ(Load(splash)->GetTransform().Parent(), &systemRoot.GetTransform());
    auto& settings = container->Resolve<IPanelLoaderT<Popup>>(BaseApp::SETTINGS_POPUP);
    EXPECT_EQ(Load(settings)->GetTransform().Parent(), &gameRoot.GetTransform());

    CorePanelsInstaller empty;
    // An empty reference is rejected while the bindings are installed, before anything is
    // resolved; this container does not even have the services bound.
    empty._loading = CatalogRef();
    Container other;
    try {
        empty.InstallBindings(other);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid panelRef can't be used as IPanelLoader");
    }
}

TEST_F(PanelLoaderTest, RebindReplacesTheLoaderBoundWithAnId) {
    AddTemplate("first");
    AddTemplate("second");
    auto& old = Bind("first");
    // Shown first, so that the rebind has a live panel to terminate.
    Show(*Load(old));
    // The id stays "first" although the new loader reads the template "second".
    auto& replacement = CoreExtensions::Rebind(
        *container, "first", std::make_unique<PanelLoaderFromCatalog<Panel>>(CatalogRef("second"), PanelOptions::None));
    EXPECT_EQ(&container->Resolve<IPanelLoaderT<Panel>>("first"), &replacement);
    // The replaced loader is still read here, so Rebind must dispose of it without freeing it.
    EXPECT_EQ(old.Panel(), nullptr) << "the old loader was disposed, terminating its panel";
    EXPECT_NE(Load(replacement), nullptr);
}

TEST_F(PanelLoaderTest, TakeUntilHideEndsStreamsAndHoldsWithThePanel) {
    auto& panel = MakePanel("Scope");
    panel.ShowAsync().Forget();
    Subject<int> values;
    std::vector<int> seen;
    bool completed = false;
    auto stream = CoreExtensions::TakeUntilHide(values.AsObservable(), &panel)
                      .Subscribe([&](const int& v) { seen.push_back(v); }, [&] { completed = true; });
    values.OnNext(1);
    // The subscription's action records -1, which marks the moment the hold is ended.
    auto hold = std::make_shared<Subscription>(Subscription([&] { seen.push_back(-1); }));
    CoreExtensions::TakeUntilHide(hold, &panel);
    // Hiding completes the stream and ends the hold. Of the values, 1 arrives before the hide, -1
    // is recorded during it and 2 comes too late, which gives {1, -1}.
    panel.Hide();
    values.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1, -1}));
    EXPECT_TRUE(completed);
    bool early = false;
    auto late = CoreExtensions::TakeUntilHide(values.AsObservable(), &panel).Subscribe([](const int&) {}, [&] { early = true; });
    EXPECT_TRUE(early) << "subscribing to a hidden panel completes at once";
    // The null panel is refused by the call itself; nothing is subscribed here.
    EXPECT_THROW(CoreExtensions::TakeUntilHide(values.AsObservable(), nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
