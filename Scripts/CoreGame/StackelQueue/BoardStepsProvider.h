#pragma once

#include <memory>
#include <vector>

#include "Scripts/CoreGame/StackelQueue/BoardStepsCollectionConfig.h"

namespace landrix {

// The step collections the next queue is computed from: the level's own at level start, its revive
// steps before a revive.
class BoardStepsProvider {
public:
    using Collections = std::vector<std::shared_ptr<const BoardStepsCollectionConfig>>;

    const Collections& StepsCollections() const { return _stepsCollections; }
    // The index of the last step over all collections (the step count minus one).
    int MaxStep() const { return _maxStep; }

    // Replaces the collections with a copy of `steps`, in order.
    void SetSteps(const Collections& steps);

private:
    Collections _stepsCollections;
    int _maxStep = -1;
};

}  // namespace landrix
