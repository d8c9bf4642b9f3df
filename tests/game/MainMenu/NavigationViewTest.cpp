/*
 * Puts a two-tab navigation bar together by hand and checks how the view reacts to its toggles and
 * button states. The fixture wires toggles, buttons and tabs into pairs but leaves Initialize to
 * the tests. It listens to the header event from the start, so `headers` also records what
 * Initialize itself sends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/MainMenu/UI/Navigation/MapNavigationTab.h"
#include "Scripts/MainMenu/UI/Navigation/NavigationView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// A tab without the header that counts its disposals.
class ShopTab final : public BaseNavigationTab {
public:
    // This answer is what the header event carries when the tab opens, which lets the test tell it
    // from the map tab.
    bool IsShowHeader() const override { return false; }
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

// The view sees the state through the read-only interface, while a test writes to the public
// property behind it.
class LockableButton final : public BaseNavigationButton {
public:
    const IReadOnlyReactiveProperty<NavigationButtonState>& State() const override { return state; }
    ReactiveProperty<NavigationButtonState> state{NavigationButtonState::Active};
};

class NavigationViewTest : public ::testing::Test {
protected:
    NavigationViewTest() {
        auto& bar = GameObject::Create("Bar");
        bar.AddComponent<RectTransform>();
        auto& group = bar.AddComponent<ToggleGroup>();
        mapToggle = &GameObject::Create("MapButton", &bar.GetTransform()).AddComponent<Toggle>();
        shopToggle = &GameObject::Create("ShopButton", &bar.GetTransform()).AddComponent<Toggle>();
        // Turned off without an event, so the bar starts on the map tab and no tab switch is
        // reported during the wiring.
        shopToggle->SetIsOnWithoutNotify(false);
        auto& mapButton = mapToggle->GetGameObject().AddComponent<MapNavigationButton>();
        mapButton._toggleButton = mapToggle;
        shopButton = &shopToggle->GetGameObject().AddComponent<LockableButton>();
        shopButton->_toggleButton = shopToggle;
        mapTab = &GameObject::Create("MapTab").AddComponent<MapNavigationTab>();
        shopTab = &GameObject::Create("ShopTab").AddComponent<ShopTab>();
        view = &bar.AddComponent<NavigationView>();
        view->_toggleGroup = &group;
        view->_toggleTabPairs = {ToggleTabPair{mapTab, &mapButton}, ToggleTabPair{shopTab, shopButton}};
        header = view->ActiveTabChanged().Subscribe([this](bool show) { headers.push_back(show); });
    }

    // The loop, the manager and the scene are members, so they exist before the constructor's body
    // creates its objects.
    testing::ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Menu");
    Toggle* mapToggle = nullptr;
    Toggle* shopToggle = nullptr;
    LockableButton* shopButton = nullptr;
    MapNavigationTab* mapTab = nullptr;
    ShopTab* shopTab = nullptr;
    NavigationView* view = nullptr;
    std::vector<bool> headers;
    Subscription header;
};

TEST_F(NavigationViewTest, SwitchingTabsHidesAndDisposesTheOneLeftAndTheHeaderFollowsTheNewOne) {
    view->Initialize();
    EXPECT_EQ(view->CurrentActiveTab(), mapTab);
    EXPECT_TRUE(mapTab->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shopTab->GetGameObject().ActiveSelf());
    // Exactly one event: Initialize announces the first tab once.
    EXPECT_EQ(headers, (std::vector<bool>{true}));

    // Only the shop toggle is touched; the map toggle has to go off through the shared group.
    shopToggle->SetIsOn(true);
    EXPECT_FALSE(mapToggle->IsOn()) << "the toggles are not exclusive";
    EXPECT_EQ(view->CurrentActiveTab(), shopTab);
    EXPECT_TRUE(shopTab->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mapTab->GetGameObject().ActiveSelf());
    EXPECT_EQ(headers, (std::vector<bool>{true, false}));

    mapToggle->SetIsOn(true);
    // The shop tab has been left once, so one disposal is expected, and the map tab brings the
    // header back.
    EXPECT_EQ(shopTab->disposed, 1);
    EXPECT_EQ(headers, (std::vector<bool>{true, false, true}));
}

TEST_F(NavigationViewTest, ALockedButtonsToggleIsNotInteractableUntilItIsActiveAgain) {
    view->Initialize();
    shopButton->state.SetValue(NavigationButtonState::Locked);
    EXPECT_FALSE(shopToggle->Interactable());
    shopButton->state.SetValue(NavigationButtonState::Active);
    EXPECT_TRUE(shopToggle->Interactable());
    // The button is active again before the disposal, so the toggle is interactable. Locking it
    // now would turn that to false if the view were still subscribed, which makes the last check
    // meaningful.
    view->Dispose();
    shopButton->state.SetValue(NavigationButtonState::Locked);
    EXPECT_TRUE(shopToggle->Interactable()) << "a disposed view still follows the button's state";
}

}  // namespace
}  // namespace landrix
