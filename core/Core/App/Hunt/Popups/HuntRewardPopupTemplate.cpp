/*
 * Assembles the hunt reward popup on a given root object: the kit supplies the popup component and
 * its frame, and the texts and the item row are then created inside that frame and handed to the
 * popup through its fields.
 */
#include "core/Core/App/Hunt/Popups/HuntRewardPopupTemplate.h"

#include "core/Core/App/Hunt/IHuntItemTemplateProvider.h"
#include "core/Core/App/Hunt/Popups/HuntRewardPopup.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace landrix {

void BuildHuntRewardPopup(GameObject& root) {
    Image* frame = nullptr;
    auto& popup = BuildKitPopup<HuntRewardPopup>(root, "hunt_reward_popup", Vec2(900, 700), frame);
    popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    Transform& body = frame->GetTransform();
    popup._titleText = Ref<Text>(UiKit::Title(body, ""));
    RectTransform& items = UiKit::Rect(body, "Items", Vec2(0.5f, 0.5f), Vec2(0, 30), Vec2(800, 280));
    auto& row = items.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // With forced expansion off, the views keep their own sizes and stand together in the middle,
    // 30 apart, instead of being spread over the 800 wide row.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    popup._itemsRoot = Ref<Transform>(items);
    popup._tapText = Ref<Text>(UiKit::Body(body, "", Vec2(0, -250), Vec2(760, 90)));
}

}  // namespace landrix
