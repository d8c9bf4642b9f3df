/*
 * Runs the privacy consent flow against real profiles, a real panel and a manually stepped frame
 * loop, with fakes for the background, analytics, ads and the opening of addresses. A test stores
 * an earlier answer, starts the consent service, steps frames until the panel is on screen,
 * answers it, and then lets a second service finish after the first. The outcome is read from the
 * stored profile value, the logged analytics events and the recorded background calls. Nothing
 * moves unless the loop is stepped, so the start, answer and finish steps have to come in that
 * order. The last tests look at the links in the panel text, and one of them builds the panel by
 * hand to change a setting before it is shown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/ConsentFlow/Gdpr.h"
#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/App/ConsentFlow/GdprPanelTemplate.h"
#include "core/Core/App/ConsentFlow/IConsentBackground.h"
#include "core/Core/App/ConsentFlow/UserConsent.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/Loaders/PanelHelper.h"
#include "core/Utilities/Engine/HyperlinkOpener.h"
#include "engine/assets/AssetCatalog.h"
#include "support/ScriptedModuleHistory.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/FakeAdsMediator.h"
#include "support/KeyLocalizer.h"
#include "support/RecordingAnalytics.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"
#include "tests/core/Core/UI/PanelTestSupport.h"

namespace landrix {
namespace {


// The consent background, shown and hidden at once.
class RecordingBackground final : public IConsentBackground {
public:
    Task<> ShowBackground() override {
        Calls.push_back("show");
        Shown = true;
        return Tasks::CompletedTask();
    }
    Task<> HideBackground() override {
        Calls.push_back("hide");
        Shown = false;
        return Tasks::CompletedTask();
    }
    // Kept in call order, so a test can tell a show followed by a hide from a lone hide, which the
    // final flag alone could not.
    std::vector<std::string> Calls;
    bool Shown = false;
};

// Goes through the button's own pointer handler instead of calling the panel, so the wiring
// between button and panel is exercised as well.
void Click(Button& button) {
    PointerEventData data;
    button.OnPointerClick(data);
}

// Holds the whole object graph of the flow. The constructor only wires the container; no service
// runs until StartFlow, so a test can still change the links or other settings before that.
class ConsentFlowTest : public testing::ProfileFixture {
protected:
    ConsentFlowTest() {
        RegisterGdprPanelTemplate(catalog);
        container.Bind<ILocalizer>().FromInstance(localizer);
        container.Bind<IPlatformNavigationStack>().FromInstance(navigation);
        container.Bind<IModuleHistory>().FromInstance(history);
        container.Bind<IAdsMediator>().FromInstance(ads);
        container.Bind<SocialConfig>().FromInstance(social);
        container.Bind<PanelHelper>().AsSingle();
        // The three roots share one type and are told apart only by their id. The consent panel is
        // bound below with the System parent type.
        container.Bind<RectTransform>().FromInstance(gameRoot).WithId(BaseApp::GAME_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(systemRoot).WithId(BaseApp::SYSTEM_POPUPS_ROOT_ID);
        container.Bind<RectTransform>().FromInstance(overlayRoot).WithId(BaseApp::OVERLAY_POPUPS_ROOT_ID);
        CoreExtensions::BindPanel<GdprPanel>(container, CatalogRef(KnownGuids::GDPR), PanelParentType::System,
                                             PanelOptions::None);
        // Comes after the last binding, so that whatever is resolved here finds all of the
        // bindings above.
        container.ResolveRoots();
        // Replaces the real opening of an address: the last argument is recorded as the address,
        // and true reports success to the caller.
        application.SetUrlOpener([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
    }

    // Loads the profiles with the stored answer, then starts the flow.
    void StartFlow(GdprState stored) {
        Load(profiles, {&common}, common);
        // Set after the load, so the loaded data cannot overwrite the answer the test wants, and
        // before the service starts, which decides by this value whether to ask.
        common.Gdpr.SetValue(stored);
        saver.Construct(profiles, common, history, &clock);
        // The saver is running before the consent service receives it, because accepting the panel
        // has to write the profiles to storage.
        StartLoaded(saver);
        gdpr.Construct(common, social, &background, analytics, saver,
                       &container.Resolve<IPanelLoaderT<GdprPanel>>());
        gdpr.CollectDependencies({});
        // The task is kept, not waited for: with an unanswered panel it stays pending until the
        // test clicks something, and FinishFlow picks it up later.
        gdprLoad = gdpr.Load();
    }
    // Needs StartFlow first, since it dereferences the stored task. It allows up to 120 frames,
    // two seconds at 60 frames a second, then runs the dependent consent service. The fatal
    // assertions leave only this helper, so the calling test still goes on to its own checks.
    void FinishFlow() {
        for (int frame = 0; frame < 120 && !gdprLoad->IsCompleted(); ++frame) loop.Frame();
        ASSERT_TRUE(gdprLoad->IsCompleted());
        consent.Construct(&background);
        // The consent service receives the consent step as its dependency only after that step has
        // completed, which the assertion above ensures.
        consent.CollectDependencies({&gdpr});
        auto load = consent.Load();
        loop.Frames(2);
        ASSERT_TRUE(load.IsCompleted());
    }
    // Steps at most 60 frames, one second, which covers the half-second delay before the panel
    // appears. It requires the Show state, not mere existence, so callers never click a panel that
    // is still opening. A null result means it did not appear in time.
    GdprPanel* ShownPanel() {
        for (int frame = 0; frame < 60; ++frame) {
            GdprPanel* panel = container.Resolve<IPanelLoaderT<GdprPanel>>().Panel();
            if (panel && panel->State().Value() == PanelState::Show) return panel;
            loop.Frame();
        }
        return nullptr;
    }
    // Picks out the closing event by name, so other logged events do not disturb the comparison,
    // while a duplicate close would still make it fail.
    std::vector<testing::RecordingAnalytics::Logged> Closes() const {
        std::vector<testing::RecordingAnalytics::Logged> found;
        for (const auto& logged : analytics.Events)
            if (logged.Name == "Start Privacy Close") found.push_back(logged);
        return found;
    }

    // Declaration order matters from here on: the scene exists before the root objects are
    // created, and the pending load task is declared after the service it belongs to, so it is
    // destroyed first.
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Consent");
    AssetCatalog catalog;
    Container container;
    testing::KeyLocalizer localizer;
    testing::ScriptedNavigationStack navigation;
    testing::ScriptedModuleHistory history;
    testing::FakeAdsMediator ads;
    SocialConfig social;
    RectTransform& gameRoot = GameObject::Create("GameRoot").AddComponent<RectTransform>();
    RectTransform& systemRoot = GameObject::Create("SystemRoot").AddComponent<RectTransform>();
    RectTransform& overlayRoot = GameObject::Create("OverlayRoot").AddComponent<RectTransform>();
    CommonProfile common;
    ProfileService profiles;
    ProfileSaverService saver;
    RecordingBackground background;
    testing::RecordingAnalytics analytics;
    Gdpr gdpr;
    UserConsent consent;
    std::optional<Task<>> gdprLoad;
    std::vector<std::string> opened;
};

TEST_F(ConsentFlowTest, AcceptingStoresAppliedReportsItSavesEveryProfileAndTakesTheBackgroundAway) {
    StartFlow(GdprState::NotAsked);
    // At 60 frames a second, 24 frames are 0.4 s, just short of the half-second delay, so neither
    // the panel nor the background may have been requested yet.
    loop.Frames(24);  // 0.4 s
    EXPECT_TRUE(background.Calls.empty()) << "the panel waits half a second";
    GdprPanel* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(background.Calls, (std::vector<std::string>{"show"}));
    EXPECT_EQ(panel->_title->GetText(), "gdpr_title");
    EXPECT_EQ(panel->_play->GetText(), "gdpr_accept");

    Click(*panel->_accept);
    FinishFlow();
    EXPECT_EQ(gdpr.State(), ServiceState::Ready);
    EXPECT_EQ(common.Gdpr.Value(), GdprState::Applied);
    EXPECT_EQ(Closes(), (std::vector<testing::RecordingAnalytics::Logged>{
                            {"Start Privacy Close", AnalyticsParams{{"Result", "Applied"}}}}));
    // The test never asks for a save, so finding the value in the stored JSON shows that the flow
    // itself wrote it. The number 1 is the stored form of Applied.
    EXPECT_EQ(ReadJson("Common")["Gdpr"]["Value"], 1) << "every profile was written";
    EXPECT_EQ(background.Calls, (std::vector<std::string>{"show", "hide"}));
}

// The parameter picks the way out: true presses the back key, false clicks the close button. Both
// must give the same stored answer and the same event.
class ConsentDeclineTest : public ConsentFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsentDeclineTest, ClosingItAnyOtherWayDeclines) {
    StartFlow(GdprState::NotAsked);
    GdprPanel* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    if (GetParam()) {
        navigation.PressBack();
    } else {
        // The close button is looked up by its path in the hierarchy, so renaming or moving it in
        // the template breaks this test.
        Transform* close = panel->GetGameObject().GetTransform().Find("Frame/CloseButton");
        ASSERT_NE(close, nullptr);
        Click(*close->GetGameObject().GetComponent<Button>());
    }
    FinishFlow();
    EXPECT_EQ(common.Gdpr.Value(), GdprState::Declined);
    EXPECT_EQ(Closes(), (std::vector<testing::RecordingAnalytics::Logged>{
                            {"Start Privacy Close", AnalyticsParams{{"Result", "Declined"}}}}));
}

// The generator turns the flag into a readable test name; names have to be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BackKeyOrCloseButton, ConsentDeclineTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BackKey" : "CloseButton");
});

TEST_F(ConsentFlowTest, ADeclinedAnswerBringsThePanelBackAndAnAppliedOneDoesNot) {
    // An earlier refusal is not final: the panel must show again, exactly as it does when nothing
    // was asked before.
    StartFlow(GdprState::Declined);
    EXPECT_NE(ShownPanel(), nullptr);
}

TEST_F(ConsentFlowTest, AnAppliedAnswerEndsTheFlowAtOnceWithoutBackground) {
    StartFlow(GdprState::Applied);
    FinishFlow();
    EXPECT_EQ(gdpr.State(), ServiceState::Ready);
    // The hide arrives without a show before it, so a background has to accept being hidden when
    // it was never shown.
    EXPECT_EQ(background.Calls, (std::vector<std::string>{"hide"}));
    EXPECT_TRUE(analytics.Events.empty());
    EXPECT_EQ(container.Resolve<IPanelLoaderT<GdprPanel>>().Panel(), nullptr);
}

TEST_F(ConsentFlowTest, ALinkOpensItsAddressAFrameLaterAndThePanelStaysOpen) {
    social.TermsOfUseLink = "https://landrix.example/terms/";
    social.PrivacyPolicyLink = "https://landrix.example/privacy/";
    StartFlow(GdprState::NotAsked);
    GdprPanel* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    const std::string body = panel->_description->GetText();
    EXPECT_NE(body.find(R"(<link="terms">)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"(<link="privacy">)"), std::string::npos) << body;
    HyperlinkOpener* opener = panel->_description->GetGameObject().GetComponent<HyperlinkOpener>();
    ASSERT_NE(opener, nullptr);
    EXPECT_FALSE(opener->AlwaysOpenURL());

    panel->OnLinkClicked("terms");
    // The click only schedules the opening, so nothing is recorded until a frame has passed.
    EXPECT_TRUE(opened.empty());
    loop.Frame();
    panel->OnLinkClicked("privacy");
    loop.Frame();
    EXPECT_EQ(opened, (std::vector<std::string>{social.TermsOfUseLink, social.PrivacyPolicyLink}));
    EXPECT_EQ(panel->State().Value(), PanelState::Show);
}

TEST_F(ConsentFlowTest, OnlyNonEmptyHttpsAddressesAreOpened) {
    StartFlow(GdprState::NotAsked);
    GdprPanel* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    // The second entry has the right scheme but nothing after it, and counts as empty. The others
    // fail on a missing or different scheme.
    for (const char* address : {"", "https://", "http://landrix.example/terms/", "javascript:alert(1)"}) {
        social.TermsOfUseLink = address;
        panel->OnLinkClicked("terms");
        // Opening happens a frame after the click, so without this step the check for no opened
        // address would pass even if one had been accepted.
        loop.Frame();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "opens only https addresses"));
}

TEST_F(ConsentFlowTest, WithoutClickableLinksTheyAreStyledButCarryNoLink) {
    const auto prefab = catalog.LoadAsset<Prefab>(KnownGuids::GDPR).Result();
    // The prefab is instantiated directly, not through the loader, because the link setting has to
    // be switched off before the panel is shown and builds its text.
    GdprPanel& panel = *Instantiate(*prefab, &systemRoot.GetTransform()).GetComponent<GdprPanel>();
    panel.Construct(localizer, nullptr, navigation, social);
    panel._linksClicks = false;
    // Nobody answers this panel, so its result is dropped and only the text it shows is examined.
    panel.ShowAndWaitForResult().Forget();
    loop.Frames(30);
    const std::string body = panel._description->GetText();
    EXPECT_EQ(body.find("<link="), std::string::npos) << body;
    EXPECT_NE(body.find("<u>"), std::string::npos) << body;
    EXPECT_EQ(panel._description->GetGameObject().GetComponent<HyperlinkOpener>(), nullptr);
}

}  // namespace
}  // namespace landrix
