/*
 * Keeps the step collections and counts their steps up front; with no steps at all MaxStep is -1.
 */
#include "Scripts/CoreGame/StackelQueue/BoardStepsProvider.h"

namespace landrix {

void BoardStepsProvider::SetSteps(const Collections& steps) {
    _stepsCollections = steps;
    int count = 0;
    for (const auto& collection : _stepsCollections) count += static_cast<int>(collection->Steps.size());
    _maxStep = count - 1;
}

}  // namespace landrix
