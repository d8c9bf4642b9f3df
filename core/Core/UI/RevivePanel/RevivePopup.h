#pragma once

#include <string>

#include "core/Core/Monetization/Mediator/SpotResult.h"
#include "core/Core/UI/Popups/PopupT.h"
#include "core/Core/UI/RevivePanel/RevivePopupResult.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CommonConfig;
class Image;
class MonetizationMediatorService;
class SpotButtonController;
class Text;

// Offers a revive: a revive button on the revive spot, a close button on the close spot, and a
// countdown after which the auto-close spot runs and the popup closes. A tap on revive stops the
// countdown. Subclasses replace parts of it through the virtual steps.
class RevivePopup : public PopupT<RevivePopupResult> {
public:
    // --- content ----------------------------------------------------------------------------------
    // Its fill shows the countdown.
    Ref<Image> _fillProgress;
    // Its object also carries the canvas group the countdown fades in.
    Ref<SpotButtonController> _closeButton;
    Ref<SpotButtonController> _reviveButton;
    Ref<Text> _titleText;
    Ref<Text> _progressText;
    std::string _titleKey = "revive.popup.title";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   CommonConfig& commonConfig, MonetizationMediatorService& monetizationMediator);

protected:
    void Initialize() override;
    void DeInitialize() override;
    RevivePopupResult GetDefaultResult() override { return RevivePopupResult::Close; }

    // After each result of the close spot and after the automatic close.
    virtual void OnClose() { HideWithResult(RevivePopupResult::Close); }
    // After each result of the revive spot; a success closes the popup with Revive.
    virtual Task<> OnRevive(SpotResult result);
    // The countdown to the automatic close.
    virtual void AnimateReviveRestart();

    CommonConfig& Config() const { return *_commonConfig; }
    MonetizationMediatorService& Monetization() const { return *_monetizationMediator; }

private:
    Task<> AutoClose();

    CompositeDisposable _disposables;
    CommonConfig* _commonConfig = nullptr;
    MonetizationMediatorService* _monetizationMediator = nullptr;
    Sequence _countdown;
    // The countdown's last step may be reached more than once; the automatic close runs once.
    bool _autoCloseStarted = false;
};

}  // namespace landrix
