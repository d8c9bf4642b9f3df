/*
 * Joins a kit button to a new spot controller and returns the controller, so the caller can set
 * its remaining content fields. No spot is bound here; that takes a later Initialize.
 */
#include "core/Core/Monetization/Mediator/Components/SpotButtonTemplate.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

SpotButtonController& AddSpotButton(Button& button) {
    auto& controller = AddInjectedComponent<SpotButtonController>(button.GetGameObject());
    controller._button = Ref<Button>(button);
    // The label is optional: without one _text stays unset and the controller skips its text
    // writes.
    if (Text* label = UiKit::ButtonLabel(button)) controller._text = Ref<Text>(*label);
    return controller;
}

}  // namespace landrix
