#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace landrix {

// One item the idle hunt dropped, kept until it is collected.
struct ItemDropSaveModel {
    ItemDropSaveModel() = default;
    ItemDropSaveModel(std::string sourceConfigName, std::string itemId, std::int32_t amount)
        : SourceConfigName(std::move(sourceConfigName)), ItemId(std::move(itemId)), Amount(amount) {}

    // The name of the drop table the item came from.
    std::string SourceConfigName;
    std::string ItemId;
    std::int32_t Amount = 0;
};

}  // namespace landrix
