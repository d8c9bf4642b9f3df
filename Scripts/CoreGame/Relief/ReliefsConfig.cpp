/*
 * Finds the mesh entry of a land kind by scanning the list in order.
 */
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"

#include <stdexcept>

namespace landrix {

const ReliefMeshData& ReliefsConfig::Find(ReliefType reliefType) const {
    // Checked first, because the fallback below needs a front entry.
    if (ReliefMeshesData.empty()) throw std::logic_error("ReliefsConfig has no relief mesh data");
    for (const auto& data : ReliefMeshesData) {
        if (data.ReliefType == reliefType) return data;
    }
    return ReliefMeshesData.front();
}

}  // namespace landrix
