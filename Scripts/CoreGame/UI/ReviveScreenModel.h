#pragma once

#include "Scripts/CoreGame/Configs/LevelData.h"
#include "engine/async/Task.h"

namespace landrix {

class IFreeReviveSpot;
class IWallet;
class PlayerProgressProfile;

// The revive screen's choices: a free revive while free attempts remain, a paid one when the
// balance covers the price (tested once, when the screen starts). A revive that fails costs
// nothing; a taken one is granted once.
class ReviveScreenModel {
public:
    static constexpr const char* ReviveSource = "Revive";

    ReviveScreenModel(const LevelData& level, PlayerProgressProfile& progress, IWallet& wallet,
                      IFreeReviveSpot& freeSpot);

    bool IsFreeInteractable() const;
    bool IsPaidInteractable() const { return _paidInteractable && !_taken; }
    // The figures a revive deals: the steps of every revive collection.
    int ReviveFiguresCount() const;
    int Price() const { return _level.RevivePriceCurrencyAmount; }

    // Whether the revive was granted; a free attempt is used only then, never below zero.
    Task<bool> TakeFree();
    // Whether the price was paid.
    bool TakePaid();

private:
    const LevelData& _level;
    PlayerProgressProfile& _progress;
    IWallet& _wallet;
    IFreeReviveSpot& _freeSpot;
    bool _paidInteractable = false;
    // Once a revive is granted both buttons go, so one revive is charged once.
    bool _taken = false;
};

}  // namespace landrix
