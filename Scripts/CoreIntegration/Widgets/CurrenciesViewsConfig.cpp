/*
 * Builds the currency icon table from the UI kit's sprites; a currency without an entry here is
 * shown without an icon.
 */
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"

#include "core/Core/UI/Kit/UiKitSprites.h"

namespace landrix {

CurrenciesViewsConfig CurrenciesViewsConfig::Shipped() {
    CurrenciesViewsConfig config;
    config._itemViewsData.push_back({ConsumableCurrencyType::Money, UiKitSprites::Coin()});
    config._itemViewsData.push_back({ConsumableCurrencyType::Crystals, UiKitSprites::Crystal()});
    return config;
}

}  // namespace landrix
