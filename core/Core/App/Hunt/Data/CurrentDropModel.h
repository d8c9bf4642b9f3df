/*
 * Bundles one hunt collection's result so that HuntRewardPopup can take it as a single value and
 * read it through const accessors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Core/App/Hunt/Data/ItemDropSaveModel.h"

namespace landrix {

// What one collection of the hunt gave: two currency amounts and the dropped items.
class CurrentDropModel {
public:
    // The strings and the list are taken by value and moved in, so a caller that moves its own
    // avoids copying them. Amounts are stored as given, zero and negative ones included.
    CurrentDropModel(std::string firstCurrency, std::int32_t firstCurrencyAmount, std::string secondCurrency,
                     std::int32_t secondCurrencyAmount, std::vector<ItemDropSaveModel> droppedItems)
        : _firstCurrency(std::move(firstCurrency)),
          _firstCurrencyAmount(firstCurrencyAmount),
          _secondCurrency(std::move(secondCurrency)),
          _secondCurrencyAmount(secondCurrencyAmount),
          _droppedItems(std::move(droppedItems)) {}

    // The references returned here and below point into this object and must not outlive it.
    const std::string& FirstCurrency() const { return _firstCurrency; }
    std::int32_t FirstCurrencyAmount() const { return _firstCurrencyAmount; }
    const std::string& SecondCurrency() const { return _secondCurrency; }
    std::int32_t SecondCurrencyAmount() const { return _secondCurrencyAmount; }
    // May be empty; the popup then asks for views of the two currencies alone.
    const std::vector<ItemDropSaveModel>& DroppedItems() const { return _droppedItems; }

private:
    std::string _firstCurrency;
    std::int32_t _firstCurrencyAmount;
    std::string _secondCurrency;
    std::int32_t _secondCurrencyAmount;
    std::vector<ItemDropSaveModel> _droppedItems;
};

}  // namespace landrix
