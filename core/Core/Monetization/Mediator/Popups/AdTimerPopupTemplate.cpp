/*
 * Lays out the ad-timer popup on a given root: a large timer text, a progress bar below it and a
 * reward text. Each widget is handed to the popup through a reference field, and both texts start
 * empty.
 */
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopupTemplate.h"

#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace landrix {

void BuildAdTimerPopup(GameObject& root) {
    Image* frame = nullptr;
    auto& popup = BuildKitPopup<AdTimerPopup>(root, "ad_timer_popup", Vec2(820, 560), frame);
    Transform& body = frame->GetTransform();
    Text& timer = UiKit::Body(body, "", Vec2(0, 90), Vec2(720, 140));
    timer.SetFontSize(64.0f);
    popup._timerLabel = Ref<Text>(timer);
    popup._timeSlider = Ref<Slider>(UiKit::ProgressBar(body, Vec2(0.5f, 0.5f), Vec2(0, -50), Vec2(620, 56)));
    popup._rewardLabel = Ref<Text>(UiKit::Body(body, "", Vec2(0, -150), Vec2(720, 100)));
}

}  // namespace landrix
