#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"

namespace landrix {

class FigureQueue;
class IGui;

// The figure queue's row in the debug menu: log what is still queued, or deal the next set now.
class QueueCheats final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    void Construct(FigureQueue& figureQueue) { _figureQueue = &figureQueue; }

    std::string Name() const override { return "QueueCheats"; }
    bool Foldable() const override { return false; }
    float SortingWeight() const override { return 5.0f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    // Draws the row for one GUI pass.
    void Draw(IGui& gui);

private:
    FigureQueue* _figureQueue = nullptr;
};

}  // namespace landrix
