#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class CommonProfile;
class IGui;
class PlayerProgressProfile;

// The debug menu's entry that sets the player's current level: the open menu lays its map out
// again at once, with no completion pending.
class MainMenuCheats final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    void Construct(CommonProfile& commonProfile, PlayerProgressProfile& playerProgressProfile);

    std::string Name() const override { return "MainMenuCheats"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 4.0f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    void Draw(IGui& gui);

private:
    CommonProfile* _commonProfile = nullptr;
    PlayerProgressProfile* _playerProgressProfile = nullptr;
    int _levelIndex = 0;
};

}  // namespace landrix
