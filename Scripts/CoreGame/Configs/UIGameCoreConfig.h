#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/ResourceViewConfigInfo.h"

namespace landrix {

// Settings of the in-level screens.
struct UIGameCoreConfig {
    std::vector<ResourceViewConfigInfo> ResourceViewInfos;
    // Seconds between a won turn and the win screen, so that the turn's visuals end first.
    float DelayBeforOpenWinScreen = 2.0f;
    // Catalog key of the template of one recipe row of the goal help.
    std::string ReceiptWidgetViewPrefab;

    // The first entry for the resource, in list order.
    bool TryGetResourceViewConfigInfo(ResourceType resourceType, ResourceViewConfigInfo& info) const {
        for (const auto& entry : ResourceViewInfos) {
            if (entry.ResourceType == resourceType) {
                info = entry;
                return true;
            }
        }
        info = {};
        return false;
    }
};

}  // namespace landrix
