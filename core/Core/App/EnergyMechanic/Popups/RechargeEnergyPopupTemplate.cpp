/*
 * Lays out the recharge popup and stores its widgets in the fields that RechargeEnergyPopup reads
 * when it initializes. Texts start empty here, since the popup translates the header and the
 * amounts itself.
 */
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopupTemplate.h"

#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopup.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonTemplate.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void BuildRechargeEnergyPopup(GameObject& root) {
    // Set by BuildKitPopup; every widget below is placed under this frame.
    Image* frame = nullptr;
    auto& popup = BuildKitPopup<RechargeEnergyPopup>(root, "recharge_energy_popup", Vec2(900, 700), frame);
    popup.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
    Transform& body = frame->GetTransform();
    popup._headerText = Ref<Text>(UiKit::Title(body, ""));
    // The columns are 430 apart (-215 to 215) and 380 wide, which leaves a gap of 50. The buttons
    // below repeat the same x and width to stay in line with their amounts.
    popup._leftAmountText = Ref<Text>(UiKit::Body(body, "", Vec2(-215, 40), Vec2(380, 160)));
    popup._rightAmountText = Ref<Text>(UiKit::Body(body, "", Vec2(215, 40), Vec2(380, 160)));
    popup._leftButtonController =
        Ref<SpotButtonController>(AddSpotButton(UiKit::PrimaryButton(body, "", Vec2(-215, 80), Vec2(380, 150))));
    popup._rightButtonController =
        Ref<SpotButtonController>(AddSpotButton(UiKit::SecondaryButton(body, "", Vec2(215, 80), Vec2(380, 150))));
}

}  // namespace landrix
