/*
 * Builds the ad and the banner from code as two independent overlay canvases, each held through
 * references that also tell whether it is shown. Showing either one first removes its predecessor,
 * so at most one of each exists per view. While the ad is up, a per-frame subscription checks the
 * touches against the close button and calls the caller's callback; the view does not hide itself
 * then, so the caller has to call HideFullscreen.
 */
#include "engine/sdk/HouseAdView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {

const Color Backdrop{0.10f, 0.16f, 0.28f, 1.0f};
const Color Highlight{0.96f, 0.55f, 0.16f, 1.0f};
const Color Light{1.0f, 1.0f, 1.0f, 1.0f};
const Color CloseFill{0.89f, 0.27f, 0.22f, 1.0f};
const Color BannerText{0.29f, 0.18f, 0.09f, 1.0f};

// A rectangle between two anchor corners of its parent (0..1 each way).
RectTransform& Area(Transform& parent, const std::string& name, Vec2 min, Vec2 max) {
    RectTransform& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    // With a zero size delta the rectangle is exactly its anchor area; callers that need a fixed
    // pixel size override it afterwards.
    rect.SetSizeDelta(Vec2(0, 0));
    rect.SetAnchoredPosition(Vec2(0, 0));
    return rect;
}

Text& Label(Transform& parent, const std::string& name, Vec2 min, Vec2 max, const std::string& text, float size,
            Color color) {
    Text& label = Area(parent, name, min, max).GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    // Labels let taps through to the image behind them.
    label.SetRaycastTarget(false);
    return label;
}

// An overlay canvas in pixels above the game, kept across scene loads.
GameObject& OverlayCanvas(const std::string& name) {
    GameObject& object = GameObject::Create(name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    object.AddComponent<Canvas>().SetSortingOrder(HouseAdView::SortingOrder);
    object.AddComponent<GraphicRaycaster>();
    Object::DontDestroyOnLoad(&object);
    return object;
}

// A countdown that overshoots stays at "0": -1 gives "0", 5 gives "5".
std::string SecondsText(int secondsLeft) { return std::to_string(secondsLeft < 0 ? 0 : secondsLeft); }

}  // namespace

// The close subscription captures this view, so it must be disposed before the view goes; the
// canvases survive scene loads and need destroying too.
HouseAdView::~HouseAdView() {
    HideFullscreen();
    HideBanner();
}

void HouseAdView::ShowFullscreen(bool rewarded, int secondsLeft, std::function<void()> onClose) {
    // Replacing a shown ad drops its callback without calling it.
    HideFullscreen();
    GameObject& root = OverlayCanvas("HouseAd");
    Transform& screen = root.GetTransform();
    // One unit is a hundredth of the screen height, so text scales with the screen: at 1920 pixels
    // it is 19.2, and the title's size is 172.8.
    const float unit = static_cast<float>(Screen::Height()) / 100.0f;
    // The backdrop takes every tap, so nothing below reacts while the ad is up.
    Area(screen, "Backdrop", Vec2(0, 0), Vec2(1, 1)).GetGameObject().AddComponent<Image>().SetColor(Backdrop);
    Image& band = Area(screen, "Band", Vec2(0, 0.52f), Vec2(1, 0.72f)).GetGameObject().AddComponent<Image>();
    band.SetColor(Highlight);
    band.SetRaycastTarget(false);
    Label(screen, "Title", Vec2(0, 0.52f), Vec2(1, 0.72f), "<b>LANDRIX</b>", 9 * unit, Light);
    Label(screen, "Pitch", Vec2(0.05f, 0.36f), Vec2(0.95f, 0.50f), "Build islands. Fill the lines.", 3.6f * unit,
          Light);
    Label(screen, "Kind", Vec2(0.05f, 0.26f), Vec2(0.95f, 0.34f), rewarded ? "Reward after the countdown" : "Ad",
          2.6f * unit, Light);
    _countdown = Ref<Text>(
        Label(screen, "Countdown", Vec2(0.35f, 0.10f), Vec2(0.65f, 0.24f), SecondsText(secondsLeft), 8 * unit, Light));
    RectTransform& close = Area(screen, "Close", Vec2(0.82f, 0.90f), Vec2(0.96f, 0.90f));
    // The anchors span 0.14 of the width and no height, so this height makes the button square:
    // 151.2 by 151.2 pixels on a screen 1080 wide.
    close.SetSizeDelta(Vec2(0, 0.14f * static_cast<float>(Screen::Width())));
    close.GetGameObject().AddComponent<Image>().SetColor(CloseFill);
    Label(close, "X", Vec2(0, 0), Vec2(1, 1), "<b>X</b>", 4 * unit, Light);
    _close = Ref<RectTransform>(close);
    _closeClick = Observables::EveryUpdate().Subscribe([this, onClose = std::move(onClose)](int) {
        const Input* input = Input::TryMain();
        RectTransform* button = _close.Get();
        if (!input || !button) return;
        for (const Touch& touch : input->Touches()) {
            // Only where the finger lifts counts, not where it went down.
            if (touch.phase != TouchPhase::Ended ||
                !RectTransformUtility::RectangleContainsScreenPoint(*button, touch.position, nullptr))
                continue;
            if (onClose) onClose();
            // Leaving here keeps two fingers lifted in the same frame from calling the callback
            // twice.
            return;
        }
    });
    _fullscreen = Ref<GameObject>(root);
}

void HouseAdView::SetSecondsLeft(int secondsLeft) {
    // Does nothing while no ad is shown, so a late countdown tick is harmless.
    if (_countdown) _countdown->SetText(SecondsText(secondsLeft));
}

void HouseAdView::HideFullscreen() {
    // Stops the touch check before its button goes. With nothing shown, the whole method has no
    // effect, so it can be called repeatedly.
    _closeClick.Dispose();
    if (GameObject* root = _fullscreen.Get()) Object::Destroy(root);
    // Clearing the references makes the ad count as hidden at once, whenever the destruction takes
    // effect.
    _fullscreen = Ref<GameObject>();
    _countdown = Ref<Text>();
    _close = Ref<RectTransform>();
}

void HouseAdView::ShowBanner(Color background, float heightPixels) {
    HideBanner();
    GameObject& root = OverlayCanvas("HouseBanner");
    RectTransform& strip = Area(root.GetTransform(), "Strip", Vec2(0, 0), Vec2(1, 0));
    // The strip is anchored to the bottom edge, so a pivot on its own lower side makes it rise
    // into the screen by its full height.
    strip.SetPivot(Vec2(0.5f, 0.0f));
    strip.SetSizeDelta(Vec2(0, heightPixels));
    strip.GetGameObject().AddComponent<Image>().SetColor(background);
    // The text follows the strip's height: 100 pixels give a font size of 30.
    Label(strip, "Text", Vec2(0, 0), Vec2(1, 1), "<b>LANDRIX</b>  Build islands. Fill the lines.", heightPixels * 0.3f,
          BannerText);
    _banner = Ref<GameObject>(root);
}

void HouseAdView::HideBanner() {
    if (GameObject* root = _banner.Get()) Object::Destroy(root);
    _banner = Ref<GameObject>();
}

}  // namespace landrix
