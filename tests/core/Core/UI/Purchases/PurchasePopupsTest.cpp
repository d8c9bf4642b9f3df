/*
 * Takes purchase popups from template to result inside a scripted scene and compares what they
 * show with expected texts and rows. Build makes a popup from its template, injects it by hand and
 * leaves it hidden; ShowAndClick then carries it through showing, clicking and closing while the
 * fixture's frames run. Reward rows need no showing: SetRewards fills them and Rows reads them
 * back as short strings. The last test skips Build and obtains its popups from loaders that the
 * container resolves, to check where they land in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "../SystemView/SystemScreensFixture.h"
#include "core/Core/App/InappShop/DefaultPurchaseReward.h"
#include "core/Core/App/InappShop/DefaultShopItemTemplateProvider.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Installers/CorePanelsInstaller.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Purchases/NothingToRestorePopup.h"
#include "core/Core/UI/Purchases/PurchaseFailedPopup.h"
#include "core/Core/UI/Purchases/PurchasePopupTemplates.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "core/Core/UI/Purchases/RestoreCompletedPopup.h"
#include "core/Core/UI/Templates/CorePanelTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// An item view that says which item it shows.
std::shared_ptr<const Prefab> ItemView(const std::string& name) {
    // The prefab has no picture, so its name is what identifies it once it is placed in a row;
    // Rows reads that name back.
    return std::make_shared<const Prefab>(name, [](GameObject& root) { root.AddComponent<RectTransform>(); });
}

// Popups are handed raw pointers to providers, so the caller has to hold the returned shared_ptr
// for as long as a popup may ask for a view.
std::shared_ptr<DefaultShopItemTemplateProvider> Provider(
    std::vector<DefaultShopItemTemplateProvider::TemplateModel> templates) {
    auto provider = std::make_shared<DefaultShopItemTemplateProvider>();
    provider->_templates = std::move(templates);
    return provider;
}

class PurchasePopupsTest : public testing::SystemScreensFixture {
protected:
    // TPopup must be the component type that the build function adds to the root, since the result
    // of GetComponent is dereferenced without a check.
    template <class TPopup>
    TPopup& Build(void (*build)(GameObject&), const std::vector<IShopItemTemplateProvider*>& providers = {}) {
        GameObject& root = GameObject::Create("Popup");
        build(root);
        TPopup& popup = *root.GetComponent<TPopup>();
        // Construct takes a provider list for the result popup and none for the notices. The
        // branch not taken is discarded at compile time, so both signatures can live in one
        // helper; providers given for a notice are ignored.
        if constexpr (std::is_same_v<TPopup, PurchaseResultPopup>)
            popup.Construct(localizer, nullptr, navigation, providers);
        else
            popup.Construct(localizer, nullptr, navigation);
        root.SetActive(false);
        return popup;
    }

    // Shows the popup, clicks its button once it is up, and answers the result.
    PopupResult ShowAndClick(Popup& popup, Button& button) {
        auto result = popup.ShowAndWaitForResult();
        // The click waits for the Show state, so it reaches a popup that has finished opening
        // rather than one still on its way in.
        FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
        PointerEventData click;
        button.OnPointerClick(click);
        FramesUntil([&] { return result.IsCompleted(); });
        EXPECT_TRUE(result.IsCompleted());
        return result.GetResult();
    }

    // The rows under the popup's rewards: each row's amount and the name of the item view in it.
    static std::vector<std::string> Rows(const PurchaseResultPopup& popup) {
        std::vector<std::string> rows;
        const Transform& parent = *popup._rewardsParent;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto* row = parent.GetChild(i).GetGameObject().GetComponent<DefaultPurchaseReward>();
            if (!row) continue;
            const Transform& element = *row->_elementRoot;
            std::string views;
            // All view names are joined, so a wrong number of views shows up in the text: a row
            // holding both "coin" and "gem" reads "coingem 50", and a row without a view reads "
            // 50".
            for (int v = 0; v < element.ChildCount(); ++v) views += element.GetChild(v).GetGameObject().Name();
            rows.push_back(views + " " + row->_amount->GetText());
        }
        return rows;
    }
};

TEST_F(PurchasePopupsTest, EachNoticeShowsItsTranslatedDescriptionAndOkClosesItWithOkOnEveryShow) {
    struct Case {
        const char* name;
        // Building is deferred to a function, so a popup comes into the scene when its own case
        // runs, not when the table is filled.
        std::function<PurchaseNoticePopup&()> build;
        const char* descriptionKey;
    };
    const Case cases[] = {
        {"failed", [this]() -> PurchaseNoticePopup& { return Build<PurchaseFailedPopup>(BuildPurchaseFailedPopup); },
         "purchase_failed_popup_description"},
        {"restored",
         [this]() -> PurchaseNoticePopup& { return Build<RestoreCompletedPopup>(BuildRestoreCompletedPopup); },
         "restore_completed_popup_description"},
        {"nothing", [this]() -> PurchaseNoticePopup& { return Build<NothingToRestorePopup>(BuildNothingToRestorePopup); },
         "no_restore_popup_description"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PurchaseNoticePopup& popup = test.build();
        // The same popup is shown twice, which catches a button handler or result left over from
        // the first show.
        for (int show = 0; show < 2; ++show) {
            EXPECT_EQ(ShowAndClick(popup, *popup._button), PopupResult::Ok) << "show " << show;
            // The texts are read after the popup has closed and still hold what it showed. The
            // expected values are the localization keys themselves, so a wrong key fails even if
            // its translation would look right.
            EXPECT_EQ(popup._descriptionText->GetText(), test.descriptionKey);
            EXPECT_EQ(popup._buttonText->GetText(), "ok_button_text");
        }
    }
}

TEST_F(PurchasePopupsTest, ThePurchaseResultShowsItsHeaderAndItsButtonClosesItWithOk) {
    auto& popup = Build<PurchaseResultPopup>(BuildPurchaseResultPopup);
    for (int show = 0; show < 2; ++show) {
        EXPECT_EQ(ShowAndClick(popup, *popup._button), PopupResult::Ok) << "show " << show;
        EXPECT_EQ(popup._headerText->GetText(), "purchase_result_popup_header");
        EXPECT_EQ(popup._buttonText->GetText(), "tap_to_close");
    }
}

TEST_F(PurchasePopupsTest, SetRewardsAddsARowForEachRewardAProviderKnowsInTheRewardsOrder) {
    const auto coins = Provider({{"Money", ItemView("coin")}});
    // Both providers know "Money" but under different view names, so the name in a row reveals
    // which provider supplied it.
    const auto gems = Provider({{"Crystals", ItemView("gem")}, {"Money", ItemView("other coin")}});
    struct Case {
        const char* name;
        std::vector<IShopItemTemplateProvider*> providers;
        PurchaseResultPopup::Rewards rewards;
        std::vector<std::string> rows;
    };
    // In the last case Crystals is unknown to the first provider and comes from the second as "gem
    // 7". Energy is known to neither and leaves no row or gap. Money is known to both, and the
    // first wins, giving "coin 1200" rather than "other coin 1200".
    const Case cases[] = {
        {"no provider", {}, {{"Money", 50}}, {}},
        {"one provider", {coins.get()}, {{"Money", 50}}, {"coin 50"}},
        {"an unknown item", {coins.get()}, {{"Energy", 3}}, {}},
        {"the first provider that knows the item",
         {coins.get(), gems.get()},
         {{"Crystals", 7}, {"Energy", 1}, {"Money", 1200}},
         {"gem 7", "coin 1200"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new popup per case keeps rows from an earlier case out of the comparison.
        auto& popup = Build<PurchaseResultPopup>(BuildPurchaseResultPopup, test.providers);
        popup.SetRewards(test.rewards);
        EXPECT_EQ(Rows(popup), test.rows);
    }
}

TEST_F(PurchasePopupsTest, TheCorePanelsInstallerLoadsEachPurchasePopupFromItsTemplateUnderItsRoot) {
    // The templates go into the catalog before any loader runs, because the panels loaded below
    // are built from them.
    RegisterCorePanelTemplates(catalog);
    CorePanelsInstaller installer;
    installer.InstallBindings(container);
    container.ResolveRoots();

    // The lambda is generic because each popup has its own loader type. It runs frames until the
    // load task completes and then returns the loaded popup.
    auto load = [&](auto& loader) {
        auto task = loader.LoadPanel();
        FramesUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    };
    // The result popup is resolved by type alone and belongs under the game root. The three
    // notices are resolved by type and id and belong under the system root.
    EXPECT_EQ(load(container.Resolve<IPanelLoaderT<PurchaseResultPopup>>())->GetTransform().Parent(), &gameRoot);
    EXPECT_EQ(load(container.Resolve<IPanelLoaderT<PurchaseFailedPopup>>(BaseApp::PURCHASE_FAILED_ID))
                  ->GetTransform()
                  .Parent(),
              &systemRoot);
    EXPECT_EQ(load(container.Resolve<IPanelLoaderT<RestoreCompletedPopup>>(BaseApp::SUCCESSFUL_RESTORE_ID))
                  ->GetTransform()
                  .Parent(),
              &systemRoot);
    EXPECT_EQ(load(container.Resolve<IPanelLoaderT<NothingToRestorePopup>>(BaseApp::NOTHING_RESTORE_ID))
                  ->GetTransform()
                  .Parent(),
              &systemRoot);
}

}  // namespace
}  // namespace landrix
