/*
 * Builds the object trees of the purchase popups and stores references to their views in the popup
 * components. Three notices share one builder, while the purchase result gets its own, with a
 * strip for rewards and a prefab for the rows in it. Texts are left for each popup's Initialize,
 * which reads these references and translates its keys, so a view that is not assigned here is
 * skipped there.
 */
#include "core/Core/UI/Purchases/PurchasePopupTemplates.h"

#include <string>

#include "core/Core/App/InappShop/DefaultPurchaseReward.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Purchases/NothingToRestorePopup.h"
#include "core/Core/UI/Purchases/PurchaseFailedPopup.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "core/Core/UI/Purchases/RestoreCompletedPopup.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {

constexpr float RewardIconSize = 200.0f;
constexpr float RewardAmountHeight = 80.0f;

// The notice types set their description key in their constructors, so this builder needs only the
// type and the animation name.
template <class TPopup>
void BuildNotice(GameObject& root, const char* animation) {
    // BuildKitPopup hands back the frame through this pointer; the views below are placed under
    // it.
    Image* frame = nullptr;
    TPopup& popup = BuildKitPopup<TPopup>(root, animation, Vec2(860, 640), frame);
    // The texts are the popup's own, translated at each show.
    popup._descriptionText = Ref<Text>(UiKit::Body(frame->GetTransform(), "", Vec2(0, 70), Vec2(740, 300)));
    Button& ok = UiKit::PrimaryButton(frame->GetTransform(), "", Vec2(0, 70));
    popup._button = Ref<Button>(ok);
    popup._buttonText = Ref<Text>(*UiKit::ButtonLabel(ok));
}

void BuildRewardRow(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    // The row is 200 wide and 200 + 80 = 280 high, just enough for the square element and the
    // amount below it.
    rect.SetSizeDelta(Vec2(RewardIconSize, RewardIconSize + RewardAmountHeight));
    auto& reward = root.AddComponent<DefaultPurchaseReward>();
    RectTransform& element = UiKit::Rect(rect, "Element", Vec2(0.5f, 1.0f), Vec2(0, 0), Vec2(RewardIconSize, RewardIconSize));
    RectTransform& amountRect =
        UiKit::Rect(rect, "Amount", Vec2(0.5f, 0.0f), Vec2(0, 0), Vec2(RewardIconSize, RewardAmountHeight));
    Text& amount = amountRect.GetGameObject().AddComponent<Text>();
    amount.SetFontSize(UiKit::TitleSize);
    amount.SetColor(UiKitPalette::TextDark);
    amount.SetAlignment(TextAnchor::MiddleCenter);
    // The amount is only for display, so it should not catch taps meant for something else.
    amount.SetRaycastTarget(false);
    // DefaultPurchaseReward finds its views through these two references.
    reward._elementRoot = Ref<Transform>(element);
    reward._amount = Ref<Text>(amount);
}

}  // namespace

void BuildPurchaseResultPopup(GameObject& root) {
    Image* frame = nullptr;
    auto& popup = BuildKitPopup<PurchaseResultPopup>(root, "purchase_result", Vec2(860, 760), frame);
    popup._headerText = Ref<Text>(UiKit::Title(frame->GetTransform(), ""));
    // As high as one reward row, 280. With a spacing of 40, three rewards take 3 x 200 + 2 x 40 =
    // 680 of the 760 width; four would need 920.
    RectTransform& rewards = UiKit::Rect(frame->GetTransform(), "Rewards", Vec2(0.5f, 0.5f), Vec2(0, 40),
                                         Vec2(760, RewardIconSize + RewardAmountHeight));
    auto& row = rewards.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(40);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // With forced expansion the group would share out the spare width among the rewards, and they
    // would no longer sit together in the centre.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    popup._rewardsParent = Ref<Transform>(rewards);
    // SetRewards dereferences this prefab for each row it makes, so it has to be set while the
    // popup is built.
    popup._purchaseRewardTemplate = PurchaseRewardTemplate();
    Button& close = UiKit::PrimaryButton(frame->GetTransform(), "", Vec2(0, 70), Vec2(520, 150));
    popup._button = Ref<Button>(close);
    popup._buttonText = Ref<Text>(*UiKit::ButtonLabel(close));
}

void BuildPurchaseFailedPopup(GameObject& root) { BuildNotice<PurchaseFailedPopup>(root, "purchase_failed"); }
void BuildRestoreCompletedPopup(GameObject& root) { BuildNotice<RestoreCompletedPopup>(root, "restore_completed"); }
void BuildNothingToRestorePopup(GameObject& root) { BuildNotice<NothingToRestorePopup>(root, "nothing_to_restore"); }

std::shared_ptr<const Prefab> PurchaseRewardTemplate() {
    // A local static is created at the first call, and later calls return the same prefab, so all
    // purchase result popups share one row template.
    static const auto row = std::make_shared<const Prefab>("PurchaseReward", BuildRewardRow);
    return row;
}

}  // namespace landrix
