/*
 * Builds the revive popup's controls under the given frame and hands them to the popup through its
 * public fields. The popup gets the spot controllers and not the buttons beneath them, so each
 * button receives its controller here. The bar starts at zero and the close button starts hidden;
 * the popup's countdown takes both on from there.
 */
#include "core/Core/UI/RevivePanel/RevivePopupTemplate.h"

#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonTemplate.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/UI/RevivePanel/RevivePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

void BuildRevivePopupParts(RevivePopup& popup, Image& frame) {
    Transform& body = frame.GetTransform();
    popup._titleText = Ref<Text>(UiKit::Title(body, ""));

    Text& seconds = UiKit::Body(body, "", Vec2(0, 110), Vec2(300, 200));
    seconds.SetFontSize(150.0f);
    popup._progressText = Ref<Text>(seconds);

    RectTransform& track = UiKit::Rect(body, "Track", Vec2(0.5f, 0.5f), Vec2(0, -60), Vec2(620, 56));
    Image& trackImage = track.GetGameObject().AddComponent<Image>();
    trackImage.SetSprite(UiKitSprites::CounterPill());
    trackImage.SetType(ImageType::Sliced);
    // Track and fill are decoration, so neither catches taps meant for something else.
    trackImage.SetRaycastTarget(false);
    RectTransform& fillRect = UiKit::Stretch(track, "Fill");
    Image& fill = fillRect.GetGameObject().AddComponent<Image>();
    fill.SetColor(UiKitPalette::PrimaryFill);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillOrigin(FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);
    popup._fillProgress = Ref<Image>(fill);

    popup._reviveButton = Ref<SpotButtonController>(AddSpotButton(UiKit::PrimaryButton(body, "", Vec2(0, 80))));
    Button& close = UiKit::CloseButton(body);
    // Hidden and not usable until the countdown has run.
    auto& closeGroup = close.GetGameObject().AddComponent<CanvasGroup>();
    // Alpha only hides the group. Turning interactable off is what keeps the invisible button from
    // reacting to taps, so bringing it back means restoring both.
    closeGroup.SetAlpha(0.0f);
    closeGroup.SetInteractable(false);
    SpotButtonController& closeSpot = AddSpotButton(close);
    // Set for the close spot only; the revive spot keeps its controller's default.
    closeSpot._isNeedTrackAdsStatus = false;
    popup._closeButton = Ref<SpotButtonController>(closeSpot);
}

}  // namespace landrix
