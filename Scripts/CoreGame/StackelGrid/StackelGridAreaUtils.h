#pragma once

#include <iterator>
#include <ranges>
#include <unordered_set>
#include <vector>

#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

// Takes blocks off the grid as it is iterated: each step walks on through its cells and, at the
// first one that holds a block, removes that block (raising BlockRemoved) and yields it. Empty cells
// are skipped, so a cell listed twice, or emptied meanwhile, yields nothing. Nothing is removed
// before iteration, and only as far as it goes; iterating again starts over on the same cells. The
// grid must outlive the extraction.
class BlocksExtraction : public std::ranges::view_interface<BlocksExtraction> {
public:
    class Iterator {
    public:
        using value_type = Block*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        Block* operator*() const { return _current; }
        Iterator& operator++() {
            TakeNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return iterator._current == nullptr;
        }

    private:
        friend class BlocksExtraction;
        explicit Iterator(const BlocksExtraction* extraction) : _extraction(extraction) { TakeNext(); }

        void TakeNext();

        const BlocksExtraction* _extraction = nullptr;
        std::size_t _next = 0;
        Block* _current = nullptr;
    };

    BlocksExtraction(StackelGridArea& gridArea, std::vector<Vec2Int> blocksIndexes)
        : _gridArea(&gridArea), _blocksIndexes(std::move(blocksIndexes)) {}

    // Starts taking blocks: the first one is removed here.
    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    StackelGridArea* _gridArea;
    std::vector<Vec2Int> _blocksIndexes;
};

// Grid helpers shared by the turn resolution and the board hints.
namespace StackelGridAreaUtils {

BlocksExtraction ExtractBlocksFromGrid(StackelGridArea& gridArea, std::vector<Vec2Int> blocksIndexes);

// The cells of a building's reach around originIndex, added to resultIndexes; the origin itself
// never. Along the row: up to `range` cells on each side. Along the column: the same.
void FillHighlightIndexesHorizontally(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                      std::unordered_set<Vec2Int>& resultIndexes);
void FillHighlightIndexesVertically(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                    std::unordered_set<Vec2Int>& resultIndexes);
// Along the four diagonals, up to `range` steps while inside the board.
void FillHighlightIndexesDiagonally(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                    std::unordered_set<Vec2Int>& resultIndexes);

}  // namespace StackelGridAreaUtils

}  // namespace landrix
