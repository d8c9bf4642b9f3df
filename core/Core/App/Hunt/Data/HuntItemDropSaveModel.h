#pragma once

#include <string>
#include <vector>

#include "core/Core/App/Hunt/Data/ItemSaveModel.h"

namespace landrix {

// The stored weights of one hunt drop table, by the table's name.
struct HuntItemDropSaveModel {
    std::string Name;
    std::vector<ItemSaveModel> Items;
};

}  // namespace landrix
