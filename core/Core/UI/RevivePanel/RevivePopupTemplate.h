#pragma once

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/UI/RevivePanel/RevivePopup.h"
#include "core/Core/UI/Templates/KitPopupTemplate.h"

namespace landrix {

// The revive popup's parts drawn with the UI kit inside its frame: title, countdown number over a
// filling bar, the revive button and, hidden until the countdown ends, the close button.
void BuildRevivePopupParts(RevivePopup& popup, Image& frame);

// A revive popup of class TPopup (the framework's, or a subclass) on the template's root.
template <class TPopup>
void BuildRevivePopup(GameObject& root) {
    Image* frame = nullptr;
    TPopup& popup = BuildKitPopup<TPopup>(root, "revive_popup", Vec2(860, 820), frame);
    BuildRevivePopupParts(popup, *frame);
}

}  // namespace landrix
