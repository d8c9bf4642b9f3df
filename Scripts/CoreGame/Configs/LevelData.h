#pragma once

#include <memory>
#include <vector>

#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "Scripts/CoreGame/Rewards/Reward.h"
#include "Scripts/CoreGame/StackelQueue/BoardStepsCollectionConfig.h"
#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

// One level of the game.
struct LevelData {
    using StepsCollections = std::vector<std::shared_ptr<const BoardStepsCollectionConfig>>;

    // Columns and rows of the layout as authored; the board itself takes its size from the level
    // scene's board marker, which must agree.
    Vec2Int BoardSize;
    // The starting board, row after row from row 0 (the far edge); entry i is cell
    // (i mod W, i div W).
    std::vector<ReliefType> BoardMatrix;
    // Paid on a win, and in part on a loss.
    std::vector<Reward> Rewards;
    // The steps of the level's figure queue.
    StepsCollections BoardStepsCollections;
    LevelGoalData Goal;
    // The steps of the queue dealt after a revive.
    StepsCollections ReviveSteps;
    // Revives allowed in one play, and how many of them may be taken through the revive spot
    // instead of paying.
    int ReviveAttemptsCount = 0;
    int FreeReviveAttemptsCount = 0;
    ConsumableCurrencyType RevivePriceCurrencyType = ConsumableCurrencyType::None;
    int RevivePriceCurrencyAmount = 0;
    // Show the goal popup when the level begins.
    bool IsShowTutorialAfterLevelStart = false;
};

}  // namespace landrix
