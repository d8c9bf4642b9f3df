#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Relief/ReliefMeshData.h"

namespace landrix {

// The mesh catalogue of the land kinds.
struct ReliefsConfig {
    std::vector<ReliefMeshData> ReliefMeshesData;

    // The meshes of the first entry of that kind; a kind without an entry takes the first entry's.
    // An empty catalogue throws std::logic_error (content always has one entry per land kind).
    const std::vector<std::string>& GetReliefMeshes(ReliefType reliefType) const {
        return Find(reliefType).ReliefMeshes;
    }
    const std::vector<std::string>& GetBoxMeshes(ReliefType reliefType) const {
        return Find(reliefType).BoxMeshes;
    }

private:
    const ReliefMeshData& Find(ReliefType reliefType) const;
};

}  // namespace landrix
