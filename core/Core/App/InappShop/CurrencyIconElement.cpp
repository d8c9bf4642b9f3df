/*
 * Looks up a currency key in the sprite provider and puts the result on the image, on Awake with
 * the key already set or later through Initialize.
 */
#include "core/Core/App/InappShop/CurrencyIconElement.h"

#include "core/Core/App/InappShop/DefaultCurrencySpriteProvider.h"
#include "engine/ui/Image.h"

namespace landrix {

void CurrencyIconElement::Initialize(std::string currencyType) {
    _currencyType = std::move(currencyType);
    ShowIcon();
}

void CurrencyIconElement::ShowIcon() {
    if (!_image) return;
    // A missing provider clears the image, just like an unknown key.
    _image->SetSprite(_currencySpriteProvider ? _currencySpriteProvider->GetSprite(_currencyType) : nullptr);
}

}  // namespace landrix
