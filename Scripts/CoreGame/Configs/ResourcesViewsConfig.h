#pragma once

#include "Scripts/CoreGame/Configs/BaseItemViewsConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceType.h"

namespace landrix {

// The icons of the resources: goal items, tray icons and resource hints show them.
class ResourcesViewsConfig final : public BaseItemViewsConfig<ResourceType> {
public:
    // The first entry of that resource, in list order.
    bool TryGetItemViewData(ResourceType itemType, ItemViewData<ResourceType>& itemViewData) const override {
        for (const auto& data : ItemsData) {
            if (data.ItemType == itemType) {
                itemViewData = data;
                return true;
            }
        }
        itemViewData = {};
        return false;
    }
};

}  // namespace landrix
