#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"
#include "engine/render/Sprite.h"

namespace landrix {

// The icon of one currency.
struct CurrencyItemViewConfigData {
    ConsumableCurrencyType CurrencyType = ConsumableCurrencyType::None;
    std::shared_ptr<const Sprite> Icon;
};

// The icons of the game's currencies, for every screen that shows one.
class CurrenciesViewsConfig {
public:
    std::vector<CurrencyItemViewConfigData> _itemViewsData;

    // The first entry of the currency; nothing for a type that is not a game currency.
    template <class T>
    std::optional<CurrencyItemViewConfigData> GetCurrencyItemViewData(T currencyType) const {
        if constexpr (std::is_same_v<T, ConsumableCurrencyType>) {
            for (const auto& entry : _itemViewsData)
                if (entry.CurrencyType == currencyType) return entry;
        }
        return std::nullopt;
    }
    template <class T>
    bool TryGetItemViewData(T currencyType, CurrencyItemViewConfigData& data) const {
        const auto found = GetCurrencyItemViewData(currencyType);
        data = found.value_or(CurrencyItemViewConfigData{});
        return found.has_value();
    }

    // The shipped table: money shows the kit's coin; crystals have no icon yet.
    static CurrenciesViewsConfig Shipped();
};

}  // namespace landrix
