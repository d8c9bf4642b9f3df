/*
 * Offers the player a revive for a limited time. Initialize connects the two spot buttons and
 * starts a countdown; when it fills up, AutoClose calls its own spot and then closes the popup,
 * while the close button is being revealed. Starting the revive spot kills the countdown, and its
 * result either hides the popup with Revive or reveals the close button. Construct must come
 * first, since the countdown reads its durations from the config.
 */
#include "core/Core/UI/RevivePanel/RevivePopup.h"

#include <cmath>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/assets/FormatArg.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

void RevivePopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                            IPlatformNavigationStack& navigationStack, CommonConfig& commonConfig,
                            MonetizationMediatorService& monetizationMediator) {
    PopupT::Construct(localizer, audioService, navigationStack);
    _commonConfig = &commonConfig;
    _monetizationMediator = &monetizationMediator;
}

void RevivePopup::Initialize() {
    PopupT::Initialize();
    // Reset for each show, or a reused popup would not close by itself a second time.
    _autoCloseStarted = false;
    if (_titleText) _titleText->SetText(Localizer()->Translate(_titleKey));
    _reviveButton->Initialize(CoreSpots::RevivePopupRevive);
    _closeButton->Initialize(CoreSpots::RevivePopupClose);
    _disposables.Add(_reviveButton->OnSpotCalledComplete().Subscribe(
        [this](const SpotResult& result) { OnRevive(result).Forget(); }));
    _disposables.Add(_closeButton->OnSpotCalledComplete().Subscribe([this](const SpotResult&) { OnClose(); }));
    AnimateReviveRestart();
}

void RevivePopup::DeInitialize() {
    // Everything of this popup stops before the base call, because that call delivers the result
    // to the opener.
    _countdown.Kill();
    _disposables.Clear();
    _reviveButton->Dispose();
    _closeButton->Dispose();
    PopupT::DeInitialize();
}

Task<> RevivePopup::OnRevive(SpotResult result) {
    if (result.IsSuccess()) {
        co_await HideWithResultAsync(RevivePopupResult::Revive);
        co_return;
    }
    // The tap stopped the countdown before it revealed the close button: reveal it now, so a
    // failed revive still leaves the player a way out.
    if (auto* closeGroup = _closeButton->GetGameObject().GetComponent<CanvasGroup>()) {
        closeGroup->SetInteractable(true);
        closeGroup->SetAlpha(1.0f);
    }
}

void RevivePopup::AnimateReviveRestart() {
    CanvasGroup* closeGroup = _closeButton->GetGameObject().GetComponent<CanvasGroup>();
    const float duration = _commonConfig->ReviveDuration;
    auto fill = Tweens::FromTo<float>(
        [this, duration](float t) {
            if (_fillProgress) _fillProgress->SetFillAmount(t);
            // Counts down in whole steps: with a duration of 5 it shows 5 at t = 0, 5 - floor(2.5)
            // = 3 at t = 0.5 and 0 at t = 1.
            if (_progressText)
                _progressText->SetText(FormatPattern("{0}", {duration - std::floor(duration * t)}));
            // The tolerance allows for float rounding at the end, and the flag keeps repeated
            // updates near 1 from starting AutoClose twice.
            if (std::abs(t - 1.0f) < 0.00001f && !_autoCloseStarted) {
                _autoCloseStarted = true;
                AutoClose().Forget();
            }
        },
        0.0f, 1.0f, duration);
    _countdown = Tweens::CreateSequence();
    _countdown.Append(fill);
    // Placed before the fade, so the close button can be pressed while it is still fading in.
    _countdown.AppendCallback([closeGroup] {
        if (closeGroup) closeGroup->SetInteractable(true);
    });
    if (closeGroup) _countdown.Append(UiTweens::Fade(*closeGroup, 1.0f, _commonConfig->ReviveShowRestartDuration));
    // A linear run keeps the displayed seconds evenly long.
    _countdown.SetEase(Ease::Linear);
    // Keeps the time from running out while the player is busy with the revive spot.
    _disposables.Add(_reviveButton->OnSpotCallStarted().Subscribe([this](const Unit&) { _countdown.Kill(); }));
}

Task<> RevivePopup::AutoClose() {
    Ref<RevivePopup> self(this);
    MonetizationMediatorService* monetization = _monetizationMediator;
    co_await monetization->CallSpot(CoreSpots::RevivePopupAutoClose);
    // The popup may be gone by the time the spot call ends.
    if (self) OnClose();
}

}  // namespace landrix
