/*
 * Drives the hunt reward popup with hand-made view providers and reads back the names of the views
 * it creates. Build wires the popup and leaves its root inactive, the test hands in the rewards,
 * and Views then shows the popup and lists the children of its items root. The names carry
 * provider, id and amount, so one list comparison checks order, amounts and which provider
 * answered.
 */
#include "core/Core/App/Hunt/Popups/HuntRewardPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../UI/PanelTestSupport.h"
#include "core/Core/App/Hunt/BaseHuntRewardView.h"
#include "core/Core/App/Hunt/IHuntItemTemplateProvider.h"
#include "core/Core/App/Hunt/Popups/HuntRewardPopupTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// Knows the ids it was given and names each view "<provider> <id> x<amount>".
class NamedViews final : public IHuntItemTemplateProvider {
public:
    NamedViews(std::string name, std::vector<std::string> ids) : _name(std::move(name)), _ids(std::move(ids)) {}
    BaseHuntRewardView* GetElement(const std::string& id, std::int32_t amount, Transform& root) override {
        // Null means "not mine" and lets the popup ask the next provider, which is how Cone gets
        // past the first one.
        if (std::find(_ids.begin(), _ids.end(), id) == _ids.end()) return nullptr;
        // The view has to be created under the given root, because Views finds it only among the
        // children of the items root.
        auto& view = GameObject::Create(_name + " " + id + " x" + std::to_string(amount), &root)
                         .AddComponent<BaseHuntRewardView>();
        view.InnerInitialize(id);
        return &view;
    }

private:
    std::string _name;
    std::vector<std::string> _ids;
};

class HuntRewardPopupTest : public testing::PanelFixture {
protected:
    // The providers are passed as raw pointers, so they must outlive the use of the popup; the
    // tests keep them as locals declared before it.
    HuntRewardPopup& Build(std::vector<IHuntItemTemplateProvider*> providers) {
        GameObject& root = GameObject::Create("HuntReward");
        BuildHuntRewardPopup(root);
        auto& popup = *root.GetComponent<HuntRewardPopup>();
        popup.Construct(localizer, nullptr, navigation, std::move(providers));
        root.SetActive(false);
        return popup;
    }
    std::vector<std::string> Views(HuntRewardPopup& popup) {
        // The result is not awaited, since nothing here closes the popup; reaching the Show state
        // is the signal that the views can be read.
        popup.ShowAndWaitForResult().Forget();
        FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
        std::vector<std::string> names;
        for (int i = 0; i < popup._itemsRoot->ChildCount(); ++i)
            names.push_back(popup._itemsRoot->GetChild(i).GetGameObject().Name());
        return names;
    }
};

TEST_F(HuntRewardPopupTest, ShowsTheCurrenciesThenTheItemsThroughTheFirstProviderThatKnowsEach) {
    // Acorn is known to both providers and goes to the first, giving "coins Acorn x1". Stone is
    // known to neither and is left out, so two currencies and three items give four views.
    NamedViews currencies("coins", {"Money", "Gems", "Acorn"});
    NamedViews items("items", {"Acorn", "Cone"});
    HuntRewardPopup& popup = Build({&currencies, &items});
    popup.SetRewards(CurrentDropModel("Money", 120, "Gems", 3,
                                      {ItemDropSaveModel("Forest", "Cone", 2), ItemDropSaveModel("Forest", "Acorn", 1),
                                       ItemDropSaveModel("Forest", "Stone", 9)}));
    EXPECT_EQ(Views(popup),
              (std::vector<std::string>{"coins Money x120", "coins Gems x3", "items Cone x2", "coins Acorn x1"}));
    EXPECT_EQ(popup._titleText->GetText(), "hunt_reward_title");
    EXPECT_EQ(popup._tapText->GetText(), "tap_to_close");
}

TEST_F(HuntRewardPopupTest, ADropNoProviderKnowsShowsOnlyTheTexts) {
    NamedViews items("items", {"Cone"});
    HuntRewardPopup& popup = Build({&items});
    // The only provider does not know the two currencies either, so not even they get a view.
    popup.SetRewards(CurrentDropModel("Money", 1, "Gems", 1, {ItemDropSaveModel("Forest", "Stone", 1)}));
    EXPECT_TRUE(Views(popup).empty());
    EXPECT_EQ(popup._titleText->GetText(), "hunt_reward_title");
}

}  // namespace
}  // namespace landrix
