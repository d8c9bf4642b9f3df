#pragma once

#include <vector>

#include "Scripts/CoreGame/Configs/ItemViewData.h"

namespace landrix {

// Maps item types to their icons; each kind of item has its own config.
template <class T>
class BaseItemViewsConfig {
public:
    virtual ~BaseItemViewsConfig() = default;

    // Whether the type has an entry; the entry when it has.
    virtual bool TryGetItemViewData(T itemType, ItemViewData<T>& itemViewData) const = 0;

    std::vector<ItemViewData<T>> ItemsData;
};

}  // namespace landrix
