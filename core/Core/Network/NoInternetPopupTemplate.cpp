/*
 * Builds the no-internet popup from kit widgets and hands the description, the button and the
 * button's label to the popup component, which fills in the texts later.
 */
#include "core/Core/Network/NoInternetPopupTemplate.h"

#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

void BuildNoInternetPopup(GameObject& root) {
    Image* frame = nullptr;
    auto& popup = BuildKitPopup<NoInternetPopup>(root, "no_internet", Vec2(860, 640), frame);
    // The texts are the popup's own, translated at each show.
    Text& description = UiKit::Body(frame->GetTransform(), "", Vec2(0, 70), Vec2(740, 300));
    Button& retry = UiKit::PrimaryButton(frame->GetTransform(), "", Vec2(0, 70));
    popup._descriptionText = Ref<Text>(description);
    popup._retryButton = Ref<Button>(retry);
    // The label is dereferenced without a check, so the kit's primary button must come with one
    // even when its text is empty.
    popup._retryButtonText = Ref<Text>(*UiKit::ButtonLabel(retry));
}

}  // namespace landrix
