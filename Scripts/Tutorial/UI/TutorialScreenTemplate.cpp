/*
 * Builds the tutorial screen's object tree under a given root and stores each piece in the field
 * through which TutorialScreen later switches it. Siblings are created from back to front: the
 * vignette first, then the message, hints and hand, and the press filter last. Pictures and text
 * refuse raycasts, which leaves presses to the filter.
 */
#include "Scripts/Tutorial/UI/TutorialScreenTemplate.h"

#include "Scripts/Tutorial/UI/RaycastFilter.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "Scripts/Tutorial/UI/TutorialSprites.h"
#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// Returns the image so that a caller can go on to set its type, as the frame and the joystick do.
Image& Picture(RectTransform& rect, std::shared_ptr<const Sprite> sprite) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuildTutorialScreen(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero size delta make the root fill its parent.
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(1, 1));
    rect.SetSizeDelta(Vec2(0, 0));
    Transform& parent = root.GetTransform();
    // The screen's fields are still null here. Its Awake hides only what they point to, so they
    // have to be filled before it runs.
    TutorialScreen& screen = AddInjectedComponent<TutorialScreen>(root);

    // The mask is large enough to darken the whole screen wherever its hole stands.
    RectTransform& vignetteRoot = UiKit::Stretch(parent, "Vignette");
    auto& vignette = vignetteRoot.GetGameObject().AddComponent<TutorialVignette>();
    // The sprite is 512 pixels wide with a hole of radius 12, so at scale 1 the hole's radius is
    // 12 / 512 * 8000 = 187.5 units.
    RectTransform& mask = UiKit::Rect(vignetteRoot, "Mask", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(8000, 8000));
    vignette._maskImage = &Picture(mask, TutorialSprites::VignetteMask());
    screen._vignette = &vignette;

    RectTransform& message = UiKit::Rect(parent, "Message", Vec2(0.5f, 0.5f), Vec2(0, 520), Vec2(920, 260));
    Image& frame = Picture(message, UiKitSprites::Frame());
    frame.SetType(ImageType::Sliced);
    // Leaves a margin inside the 920 by 260 frame of 40 units at each side and 20 above and below.
    RectTransform& textRect = UiKit::Rect(message, "Text", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(840, 220));
    Text& text = textRect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(UiKit::BodySize);
    text.SetColor(UiKitPalette::TextDark);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetWordWrapping(true);
    text.SetRaycastTarget(false);
    screen._messageRoot = &message.GetGameObject();
    screen._messageText = &text;

    // One and a half times the 64 by 96 arrow sprite, which keeps its proportions.
    RectTransform& dragHint = UiKit::Rect(parent, "FigureDragHint", Vec2(0.5f, 0.5f), Vec2(0, -250), Vec2(96, 144));
    Picture(dragHint, TutorialSprites::Arrow());
    screen._figureDragTutorial = &dragHint.GetGameObject();

    // Anchored to the bottom centre, so the 420 units count from the lower edge and not from the
    // middle.
    RectTransform& joystick = UiKit::Rect(parent, "Joystick", Vec2(0.5f, 0.0f), Vec2(0, 420), Vec2(260, 260));
    Picture(joystick, UiKitSprites::CounterPill()).SetType(ImageType::Sliced);
    screen._tutorialJoystick = &joystick.GetGameObject();

    // The pointer's position is the fingertip's.
    RectTransform& pointer = UiKit::Rect(parent, "Pointer", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(0, 0));
    RectTransform& hand = UiKit::Rect(pointer, "Hand", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(144, 192));
    // Puts the pivot on the fingertip, about 49 units from the left and 186 from the bottom of the
    // 144 by 192 hand. The position is then set to zero so that this point lies on the parent, and
    // mirroring the parent's x scale turns the hand about its fingertip.
    hand.SetPivot(Vec2(TutorialSprites::HandTipX, TutorialSprites::HandTipY));
    hand.SetAnchoredPosition(Vec2(0, 0));
    Picture(hand, TutorialSprites::Hand());
    screen._pointerRoot = &pointer.GetGameObject();

    RectTransform& filterRect = UiKit::Stretch(parent, "RaycastFilter");
    auto& filter = filterRect.GetGameObject().AddComponent<RaycastFilter>();
    // The mask starts with no size; the click area given to the filter later decides what it
    // covers.
    filter._maskTransform = &UiKit::Rect(filterRect, "Mask", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(0, 0));
    screen._raycastFilter = &filter;
}

}  // namespace landrix
