/*
 * Turns a level's reward list into wallet credits and returns just what was credited, so a caller
 * can show the same amounts.
 */
#include "Scripts/CoreGame/UI/LevelRewards.h"

#include "core/Core/App/Wallet/IWallet.h"

namespace landrix::LevelRewards {

std::vector<Reward> PayWin(const LevelData& level, IWallet& wallet) {
    std::vector<Reward> paid;
    for (const auto& reward : level.Rewards) {
        // Zero and negative counts reach neither the wallet nor the returned list.
        if (reward.Count <= 0) continue;
        wallet.Add(ToString(reward.CurrencyType), reward.Count, SourceData(WinSource, "", ""));
        paid.push_back(reward);
    }
    return paid;
}

std::vector<Reward> PayLose(const LevelData& level, float share, IWallet& wallet) {
    std::vector<Reward> paid;
    for (const auto& reward : level.Rewards) {
        // Single precision, truncated toward zero.
        const int amount = static_cast<int>(share * static_cast<float>(reward.Count));
        // A share of 0.25 pays 2 of 10, but 3 gives 0.75, which truncates to 0 and is skipped.
        if (amount < 1) continue;
        wallet.Add(ToString(reward.CurrencyType), amount, SourceData(LoseSource, "", ""));
        paid.push_back({reward.CurrencyType, amount});
    }
    return paid;
}

}  // namespace landrix::LevelRewards
