#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"

namespace landrix {

// Checks that the content can be played without a fault: every number is finite, names a member
// of its enum and lies within the bounds below; every level's layout matches its board size, every
// step a level can deal has something to choose from, every figure and building it names exists,
// a level that allows revives has revive steps, goals are sound and can be met with what the level
// holds and deals, and something the level deals fits its starting board. docs/board-content.md
// lists the bounds. Each problem is one message that names the asset and the field.
class CoreGameContentValidator {
public:
    // The bounds content must keep, so that nothing multiplied or summed from it overflows and no
    // loop over it runs long.
    static constexpr int MaxBoardSide = 32;
    static constexpr int MaxReach = MaxBoardSide;
    static constexpr int MaxTraySlots = 8;
    static constexpr int MaxFigureBlocks = 4;
    static constexpr float MaxFigureOffset = 4.0f;
    static constexpr std::size_t MaxSteps = 1000;
    static constexpr int MaxGoalCount = 100000;
    static constexpr int MaxAmount = 1000000;
    static constexpr float MaxExchangeRate = 1000.0f;
    static constexpr float MaxMultiplier = 100.0f;
    static constexpr int MaxLinesCount = 2 * MaxBoardSide;
    static constexpr int MaxRevives = 10;
    static constexpr float MaxSeconds = 60.0f;
    static constexpr float MaxScale = 10.0f;

    struct Problem {
        std::string Message;
        // The levels it makes unplayable; every level when it lies in content they all share.
        bool AllLevels = true;
        std::set<std::size_t> Levels;
    };

    // Levels in `skippedLevels` (already known broken) are not checked.
    static std::vector<Problem> Validate(const CoreGameContent& content,
                                         const std::set<std::size_t>& skippedLevels = {});
};

}  // namespace landrix
