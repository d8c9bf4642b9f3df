#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Core/Monetization/Mediator/SpotNames.h"
#include "core/Core/Monetization/Mediator/SpotResult.h"
#include "engine/async/Task.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class AdsService;
class Button;
class CommonProfile;
class CurrencyIconElement;
class GameObject;
class ILocalizer;
class MonetizationMediatorService;
class Text;

// Binds one button to one spot: shows the spot's state on it (a text, a price, or the cooldown's
// countdown), keeps it usable only while the spot can be called (and, for ads, while one is ready),
// and on a tap calls the spot and reports the start and the result. A tap while a call runs does
// nothing.
class SpotButtonController : public Component {
public:
    static constexpr const char* ErrorLabel = "ERROR";

    // --- content ----------------------------------------------------------------------------------
    // Overwritten by Initialize.
    std::string _spotName;
    Ref<Button> _button;
    // Inter and Reward spots: the button is usable only while the facade has an ad ready.
    bool _isNeedTrackAdsStatus = true;
    // Texts are written only when it is set.
    Ref<Text> _text;
    std::string _emptySpotKey = "spot_button_empty";
    std::string _singleAdKey = "spot_button_single_ad";
    // Formatted with (ads watched, ads needed).
    std::string _multipleAdKey = "spot_button_multiple_ad";
    std::string _rewardGrantedKey = "spot_button_reward_granted";
    // While the spot cools down: the countdown on the label and the two lists swapped.
    bool _needShowTimerOnCd = false;
    std::vector<Ref<GameObject>> _elementsToHideOnCd;
    std::vector<Ref<GameObject>> _elementsToShowOnCd;
    bool _hasCurrencyIcon = false;
    Ref<CurrencyIconElement> _currencyIcon;

    void Construct(ILocalizer& localizer, AdsService& adsService, CommonProfile& profile,
                   MonetizationMediatorService& monetization);

    // Binds the spot, then listens to the button's taps.
    void Initialize(const std::string& spotName);
    template <class E>
    requires std::is_enum_v<E> void Initialize(E spot) { Initialize(SpotNames::Of(spot)); }
    // Binds the spot and builds the view again.
    void SetSpotInfo(const std::string& spotName);
    template <class E>
    requires std::is_enum_v<E> void SetSpotInfo(E spot) { SetSpotInfo(SpotNames::Of(spot)); }
    // With false the button stays disabled whatever happens to the spot until it is switched on.
    void ChangeInteractionState(bool isInteracting);
    // Stops listening to the button and to everything else.
    void Dispose();

    const std::string& SpotName() const { return _spotName; }
    const Subject<Unit>& OnSpotCallStarted() const { return _spotCalled; }
    const Subject<SpotResult>& OnSpotCalledComplete() const { return _spotResult; }
    const IReadOnlyReactiveProperty<bool>& IsAbleToUse() const { return _isAbleToUse; }
    // The cycles of a Reward spot not yet completed.
    std::int32_t CyclesLeft() const { return _cyclesLeft; }

protected:
    void OnDestroy() override;

private:
    void ConfigureView();
    void OnSpotCanNotBeCalled();
    void OnButtonClicked();
    Task<> CallSpotAndUpdate();
    void UpdateView(const SpotResult& result);
    void UpdateCyclesLeft();
    void SetLabel(const std::string& text);
    void SetInteractable(bool interactable);

    ILocalizer* _localizer = nullptr;
    AdsService* _adsService = nullptr;
    CommonProfile* _profile = nullptr;
    MonetizationMediatorService* _monetization = nullptr;
    std::weak_ptr<const bool> _monetizationLifetime;
    CompositeDisposable _disposables;
    Subscription _click;
    ReactiveProperty<bool> _isAbleToUse{false};
    Subject<SpotResult> _spotResult;
    Subject<Unit> _spotCalled;
    std::int32_t _cyclesLeft = 0;
    bool _callRunning = false;
};

}  // namespace landrix
