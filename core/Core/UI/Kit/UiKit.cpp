/*
 * Builds UI pieces as game objects under a given parent and returns the component a caller is
 * likely to change later. Rect() and Stretch() create the rectangles, one pinned to a point and
 * the other filling its parent; the remaining builders add images, texts and controls to them.
 * Sprites come from UiKitSprites and colours from UiKitPalette, so the look is changed there and
 * the layout here. The parent has to exist first, as each piece is created as its child.
 */
#include "core/Core/UI/Kit/UiKit.h"

#include "core/Core/UI/Controls/ButtonClickScale.h"
#include "core/Core/UI/Kit/SliderFill.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace landrix::UiKit {

namespace {

Image& SlicedImage(RectTransform& rect, std::shared_ptr<const Sprite> sprite) {
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    // Sliced drawing keeps the sprite's border unstretched, so one small texture serves frames and
    // buttons of different sizes.
    image.SetType(ImageType::Sliced);
    return image;
}

Text& Label(Transform& parent, const std::string& name, const std::string& text, float size, Color color,
            bool bold) {
    RectTransform& rect = Stretch(parent, name);
    Text& label = rect.GetGameObject().AddComponent<Text>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // The label covers its whole parent; as a raycast target it would lie over the button's image
    // and take the touches.
    label.SetRaycastTarget(false);
    // Bold is made with tags inside the text, so a caller who later sets a new text has to include
    // them again to keep the weight.
    label.SetText(bold ? "<b>" + text + "</b>" : text);
    return label;
}

Button& KitButton(Transform& parent, const std::string& name, const std::string& label,
                  std::shared_ptr<const Sprite> sprite, Vec2 position, Vec2 size) {
    // Anchor and pivot are both the bottom centre: position (0, 60) leaves 60 units between the
    // parent's bottom edge and the button's.
    RectTransform& rect = Rect(parent, name, Vec2(0.5f, 0.0f), position, size);
    SlicedImage(rect, std::move(sprite));
    Label(rect, "Label", label, ButtonLabelSize, UiKitPalette::TextLight, true);
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // Every kit button gives under the finger.
    auto& press = rect.GetGameObject().AddComponent<ButtonClickScale>();
    // The press effect is told which button it belongs to and scales the button's own rectangle,
    // so image and label shrink together.
    press._interactableTarget = &button;
    press._transformsToScale = {&rect};
    return button;
}

}  // namespace

RectTransform& Rect(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot on the anchor, position (0, 0) puts the piece flush against that edge or
    // corner of the parent, whatever its size; a centre pivot would let half of it stick out.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(Transform& parent, const std::string& name) {
    return FullScreenRoot(GameObject::Create(name, &parent));
}

RectTransform& FullScreenRoot(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(1, 1));
    // With the anchors in opposite corners the size delta is a difference from the parent's size,
    // so zero means an exact fit.
    rect.SetSizeDelta(Vec2(0, 0));
    rect.SetAnchoredPosition(Vec2(0, 0));
    return rect;
}

Image& Dimmer(Transform& parent) {
    Image& image = Stretch(parent, "Dimmer").GetGameObject().AddComponent<Image>();
    image.SetColor(UiKitPalette::Dimmer);
    return image;
}

Image& PopupFrame(Transform& parent, Vec2 size) {
    return SlicedImage(Rect(parent, "Frame", Vec2(0.5f, 0.5f), Vec2(0, 0), size), UiKitSprites::Frame());
}

Text& Title(Transform& frame, const std::string& text) {
    // Hung from the top centre with y 60 and height 150, the ribbon rises 60 above the frame and
    // covers 90 of it.
    RectTransform& ribbon = Rect(frame, "Title", Vec2(0.5f, 1.0f), Vec2(0, 60), Vec2(640, 150));
    SlicedImage(ribbon, UiKitSprites::TitleRibbon());
    return Label(ribbon, "Text", text, TitleSize, UiKitPalette::TextLight, true);
}

Text& Body(Transform& frame, const std::string& text, Vec2 position, Vec2 size) {
    RectTransform& rect = Rect(frame, "Body", Vec2(0.5f, 0.5f), position, size);
    Text& body = rect.GetGameObject().AddComponent<Text>();
    body.SetFontSize(BodySize);
    body.SetColor(UiKitPalette::TextDark);
    body.SetAlignment(TextAnchor::MiddleCenter);
    body.SetRaycastTarget(false);
    body.SetText(text);
    return body;
}

Button& PrimaryButton(Transform& parent, const std::string& label, Vec2 position, Vec2 size) {
    return KitButton(parent, "PrimaryButton", label, UiKitSprites::PrimaryButton(), position, size);
}

Button& SecondaryButton(Transform& parent, const std::string& label, Vec2 position, Vec2 size) {
    return KitButton(parent, "SecondaryButton", label, UiKitSprites::SecondaryButton(), position, size);
}

Button& CloseButton(Transform& frame) {
    // The offset of 30 pushes the corner of the button out past the frame's top and right edges,
    // leaving 98 of its 128 units over the frame each way.
    RectTransform& rect = Rect(frame, "CloseButton", Vec2(1.0f, 1.0f), Vec2(30, 30), Vec2(128, 128));
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(UiKitSprites::CloseButton());
    return rect.GetGameObject().AddComponent<Button>();
}

Text& Counter(Transform& parent, std::shared_ptr<const Sprite> icon, const std::string& value, Vec2 anchor,
              Vec2 position, Vec2 size) {
    RectTransform& pill = Rect(parent, "Counter", anchor, position, size);
    SlicedImage(pill, UiKitSprites::CounterPill());
    // The icon is taller than the capsule: for the default height of 96 it is 112, so 8 stick out
    // above and below, and the shift of a quarter leaves 28 outside the left edge.
    const float iconSize = size.y + 16.0f;
    Image& image =
        Rect(pill, "Icon", Vec2(0.0f, 0.5f), Vec2(-iconSize * 0.25f, 0), Vec2(iconSize, iconSize)).GetGameObject()
            .AddComponent<Image>();
    image.SetSprite(std::move(icon));
    image.SetPreserveAspect(true);
    // For the default width of 300 the value gets 300 - 89.6 = 210.4 units, ending 20 before the
    // right edge.
    RectTransform& valueRect = Rect(pill, "Value", Vec2(1.0f, 0.5f), Vec2(-20, 0), Vec2(size.x - iconSize * 0.8f, size.y));
    Text& text = valueRect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(CounterSize);
    text.SetColor(UiKitPalette::TextLight);
    text.SetAlignment(TextAnchor::MiddleRight);
    text.SetRaycastTarget(false);
    text.SetText(value);
    return text;
}

Slider& ProgressBar(Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& bar = Rect(parent, "ProgressBar", anchor, position, size);
    SlicedImage(bar, UiKitSprites::CounterPill()).SetRaycastTarget(false);
    RectTransform& fill = Stretch(bar, "Fill");
    fill.SetPivot(Vec2(0.0f, 0.5f));
    SlicedImage(fill, UiKitSprites::PrimaryButton()).SetRaycastTarget(false);
    Slider& slider = bar.GetGameObject().AddComponent<Slider>();
    slider.SetMaxValue(100.0f);
    // The bar only displays progress, so the player cannot drag it; code still sets its value.
    slider.SetInteractable(false);
    // Setup() reads the normalized value at once, so the range is set before it.
    bar.GetGameObject().AddComponent<SliderFill>().Setup(slider, fill);
    return slider;
}

// Finds the first text beneath the button; CloseButton() creates none.
Text* ButtonLabel(const Button& button) { return button.GetComponentInChildren<Text>(); }

void SetButtonInteractable(Button& button, bool interactable) {
    button.SetInteractable(interactable);
    auto* look = button.GetGameObject().GetComponent<CanvasGroup>();
    // The group is added on the first call and reused afterwards; its alpha fades image and label
    // as one.
    if (!look) look = &button.GetGameObject().AddComponent<CanvasGroup>();
    look->SetAlpha(interactable ? 1.0f : DisabledButtonAlpha);
}

}  // namespace landrix::UiKit
