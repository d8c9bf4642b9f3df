#pragma once

namespace landrix {

class Block;

// A block that landed in the grid, and its cell.
struct BlockLandedInfo {
    landrix::Block* Block = nullptr;
    int XCoord = 0;
    int YCoord = 0;
};

}  // namespace landrix
