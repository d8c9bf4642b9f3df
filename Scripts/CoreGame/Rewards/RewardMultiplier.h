#pragma once

namespace landrix {

// The line reward's multiplier for a number of lines filled in one turn.
struct RewardMultiplier {
    int LinesCount = 0;
    float Multiplier = 1.0f;
};

}  // namespace landrix
