#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"

namespace landrix {

class IGui;
class ILevelCheatsProvider;

// The level's row in the debug menu: win or lose the level at once.
class LevelCheats final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    void Construct(ILevelCheatsProvider& levelCheatsProvider) { _levelCheatsProvider = &levelCheatsProvider; }

    std::string Name() const override { return "LevelCheats"; }
    bool Foldable() const override { return false; }
    float SortingWeight() const override { return 5.0f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    // Draws the row for one GUI pass.
    void Draw(IGui& gui);

private:
    ILevelCheatsProvider* _levelCheatsProvider = nullptr;
};

}  // namespace landrix
