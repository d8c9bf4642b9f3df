/*
 * Ties a lootbox to its spot button: a successful spot result reaches the OnLootboxBought hook,
 * and the button's usability switches the views. Both handlers capture this, so they are held in
 * _subscriptions and end with the element.
 */
#include "core/Core/App/InappShop/BaseLootboxShopElement.h"

#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "engine/scene/GameObject.h"

namespace landrix {

void BaseLootboxShopElement::Initialize(const std::string& spotName) {
    _spotName = spotName;
    // Dropping the old handlers first lets Initialize run again without OnLootboxBought firing
    // twice for one purchase.
    _subscriptions.Clear();
    _button->Initialize(spotName);
    _subscriptions.Add(_button->OnSpotCalledComplete().Subscribe([this](const SpotResult& result) {
        if (result.IsSuccess()) OnLootboxBought();
    }));
    _subscriptions.Add(_button->IsAbleToUse().Subscribe([this](bool usable) {
        for (const auto& view : _viewModels)
            if (view.ViewToActivate) view.ViewToActivate->SetActive(view.IsAbleToBuy == usable);
    }));
}

void BaseLootboxShopElement::Dispose() {
    _subscriptions.Clear();
    if (_button) _button->Dispose();
}

void BaseLootboxShopElement::OnDestroy() {
    _subscriptions.Dispose();
    Component::OnDestroy();
}

}  // namespace landrix
