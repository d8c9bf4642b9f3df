#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class GameObject;
class RectTransform;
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

    // Covers the screen; a tap on close calls `onClose`. The close button reads the fingers itself,
    // as the platform's own ad would, so it works while the game's event system is locked.
    void ShowFullscreen(bool rewarded, int secondsLeft, std::function<void()> onClose);
    void SetSecondsLeft(int secondsLeft);
    void HideFullscreen();
    bool IsFullscreenShown() const { return static_cast<bool>(_fullscreen); }
    // The full-screen ad's parts, null while it is not shown.
    Text* Countdown() const { return _countdown.Get(); }

    // A strip of `heightPixels` at the bottom edge in the banner's background colour.
    void ShowBanner(Color background, float heightPixels);
    void HideBanner();
    bool IsBannerShown() const { return static_cast<bool>(_banner); }

private:
    Ref<GameObject> _fullscreen;
    Ref<Text> _countdown;
    Ref<RectTransform> _close;
    Subscription _closeClick;
    Ref<GameObject> _banner;
};

}  // namespace landrix
