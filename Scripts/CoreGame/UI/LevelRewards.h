#pragma once

#include <vector>

#include "Scripts/CoreGame/Configs/LevelData.h"
#include "Scripts/CoreGame/Rewards/Reward.h"

namespace landrix {

class IWallet;

// What the win and lose screens pay: the whole rewards on a win, a share of each on a loss.
namespace LevelRewards {

inline constexpr const char* WinSource = "Level win";
inline constexpr const char* LoseSource = "Level lose";

// Pays every reward above 0 under "Level win"; the rewards paid, in list order.
std::vector<Reward> PayWin(const LevelData& level, IWallet& wallet);
// Pays trunc(share × count) of each reward under "Level lose", each that comes to 1 or more.
std::vector<Reward> PayLose(const LevelData& level, float share, IWallet& wallet);

}  // namespace LevelRewards
}  // namespace landrix
