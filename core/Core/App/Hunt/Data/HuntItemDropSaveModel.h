#pragma once

#include <string>
#include <vector>

#include "core/Core/App/Hunt/Config/HuntItemDropModel.h"
#include "core/Core/App/Hunt/Data/ItemSaveModel.h"

namespace landrix {

// The stored weights of one hunt drop table, by the table's name.
struct HuntItemDropSaveModel {
    HuntItemDropSaveModel() = default;
    HuntItemDropSaveModel(std::string name, std::vector<ItemSaveModel> items) : Name(std::move(name)), Items(std::move(items)) {}
    // The table's items in its order, each at its configured weight.
    explicit HuntItemDropSaveModel(const HuntItemDropModel& table) : Name(table.Name) {
        for (const auto& item : table.Items) Items.emplace_back(item);
    }

    std::string Name;
    std::vector<ItemSaveModel> Items;
};

}  // namespace landrix
