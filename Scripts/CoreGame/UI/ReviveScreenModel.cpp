/*
 * Decides which revives may be taken and settles their cost. The free and the paid path both test
 * and set _taken, so the first one granted closes the other.
 */
#include "Scripts/CoreGame/UI/ReviveScreenModel.h"

#include <algorithm>

#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "core/Core/App/Wallet/IWallet.h"

namespace landrix {

ReviveScreenModel::ReviveScreenModel(const LevelData& level, PlayerProgressProfile& progress, IWallet& wallet,
                                     IFreeReviveSpot& freeSpot)
    : _level(level), _progress(progress), _wallet(wallet), _freeSpot(freeSpot) {
    // A level whose price has no currency offers no paid revive, whatever the balance.
    _paidInteractable = _level.RevivePriceCurrencyType != ConsumableCurrencyType::None &&
                        _wallet.GetBalance(ToString(_level.RevivePriceCurrencyType)) >= _level.RevivePriceCurrencyAmount;
}

bool ReviveScreenModel::IsFreeInteractable() const {
    return !_taken && _progress.FreeReviveAttemptsLeft > 0;
}

int ReviveScreenModel::ReviveFiguresCount() const {
    int count = 0;
    for (const auto& collection : _level.ReviveSteps) {
        // Empty collection slots are skipped, not counted as a step.
        if (collection) count += static_cast<int>(collection->Steps.size());
    }
    return count;
}

Task<bool> ReviveScreenModel::TakeFree() {
    if (!IsFreeInteractable()) co_return false;
    const bool granted = co_await _freeSpot.Call();
    // Tested again because a paid revive can go through while the spot is awaited; the free
    // attempt is then kept.
    if (!granted || _taken) co_return false;
    _progress.FreeReviveAttemptsLeft = std::max(0, _progress.FreeReviveAttemptsLeft - 1);
    _taken = true;
    co_return true;
}

bool ReviveScreenModel::TakePaid() {
    if (!IsPaidInteractable()) return false;
    if (!_wallet.Remove(ToString(_level.RevivePriceCurrencyType), _level.RevivePriceCurrencyAmount,
                        SourceData(ReviveSource, "", ""))) {
        // The balance may have changed since the constructor read it. A refused removal leaves
        // _taken unset, so either revive can still be tried.
        return false;
    }
    _taken = true;
    return true;
}

}  // namespace landrix
