/*
 * Keeps an entry's base weight and its increase as separate numbers, so the configured weight
 * stays readable beside the change.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Core/App/Hunt/Config/ItemModel.h"

namespace landrix {

// The stored weight of one entry of a hunt drop table.
struct ItemSaveModel {
    ItemSaveModel() = default;
    ItemSaveModel(std::string itemName, std::int32_t baseWeight, std::int32_t weightIncrease, std::int32_t amount)
        : ItemName(std::move(itemName)), BaseWeight(baseWeight), WeightIncrease(weightIncrease), Amount(amount) {}
    // WeightIncrease keeps its default: an entry of weight 5 and amount 2 becomes base 5, increase
    // 0, amount 2.
    explicit ItemSaveModel(const ItemModel& item) : ItemName(item.ItemName), BaseWeight(item.Weight), Amount(item.Amount) {}

    std::string ItemName;
    std::int32_t BaseWeight = 0;
    std::int32_t WeightIncrease = 0;
    std::int32_t Amount = 1;
};

}  // namespace landrix
