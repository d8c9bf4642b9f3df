#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"

namespace landrix {

class IGui;
class ITutorialsIteratorCheats;

// The debug menu's section that completes the module's tutorials on demand.
class TutorialCheats final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    void Construct(ITutorialsIteratorCheats& tutorialsIterator) { _tutorialsIterator = &tutorialsIterator; }

    std::string Name() const override { return "TutorialCheats"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 1.1f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    // One GUI pass of the section; the group is closed even when a completion throws.
    void Draw(IGui& gui);

private:
    ITutorialsIteratorCheats* _tutorialsIterator = nullptr;
};

}  // namespace landrix
