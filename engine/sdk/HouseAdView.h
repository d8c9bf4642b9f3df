#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class GameObject;
class Text;

// What the desktop's ad stand-in puts on the screen: a full-screen promotion of the game with the
// seconds left and a close button, and a banner strip along the bottom edge. Each is an overlay
// canvas above everything else, kept across scene loads and destroyed when it goes.
class HouseAdView {
public:
    static constexpr int SortingOrder = 32000;

    HouseAdView() = default;
    HouseAdView(const HouseAdView&) = delete;
    HouseAdView& operator=(const HouseAdView&) = delete;
    ~HouseAdView();

    // Covers the screen; a tap on close calls `onClose`.
    void ShowFullscreen(bool rewarded, int secondsLeft, std::function<void()> onClose);
    void SetSecondsLeft(int secondsLeft);
    void HideFullscreen();
    bool IsFullscreenShown() const { return static_cast<bool>(_fullscreen); }
    // The full-screen ad's parts, null while it is not shown.
    Text* Countdown() const { return _countdown.Get(); }
    Button* CloseButton() const { return _close.Get(); }

    // A strip of `heightPixels` at the bottom edge in the banner's background colour.
    void ShowBanner(Color background, float heightPixels);
    void HideBanner();
    bool IsBannerShown() const { return static_cast<bool>(_banner); }

private:
    Ref<GameObject> _fullscreen;
    Ref<Text> _countdown;
    Ref<Button> _close;
    Subscription _closeClick;
    Ref<GameObject> _banner;
};

}  // namespace landrix
