/*
 * Merges the landing and stashing marks into one reactive value: each setter stores its own flag,
 * then recomputes the shared result.
 */
#pragma once

#include "engine/di/ClassDeclaration.h"
#include "Scripts/CoreGame/StackelGrid/IGridProcessing.h"

namespace landrix {

// The board-busy flag: busy while a landing or a stashing is marked.
class GridProcessingStatusProvider final : public IGridProcessing {
public:
    LANDRIX_INTERFACES(IGridProcessing);

    const IReadOnlyReactiveProperty<bool>& IsProcessing() const override { return _isProcessing; }
    void SetLandingStatus(bool isLanding) override {
        _isLanding = isLanding;
        Update();
    }
    void SetStashingStatus(bool isStashing) override {
        _isStashing = isStashing;
        Update();
    }

private:
    // The flags stay separate so that ending one activity cannot hide the other: landing off with
    // stashing on still gives true.
    void Update() { _isProcessing.SetValue(_isLanding || _isStashing); }

    bool _isLanding = false;
    bool _isStashing = false;
    ReactiveProperty<bool> _isProcessing{false};
};

}  // namespace landrix
