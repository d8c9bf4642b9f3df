#pragma once

#include "Scripts/CoreGame/Blocks/Block.h"

namespace landrix {

// One cell of a building figure; it takes the place of a plain block of the figure's shape.
class BuildingBlock final : public Block {
public:
    using Block::Block;

    // Makes the block a cell of that building (its view starts the building's animation).
    void Initialize(landrix::ReliefType candidateBuildingType) { SetReliefType(candidateBuildingType); }
};

}  // namespace landrix
