/*
 * Turns a weighted choice among a shape's rotation settings into a rotation.
 */
#include "Scripts/CoreGame/StackelQueue/FiguresInStep.h"

#include "core/Utilities/Extensions/ListExtensions.h"

namespace landrix {

Quaternion FiguresInStep::GetRotation(IRandom& random) const {
    // Returns before any draw, so shapes without settings do not shift later random results.
    if (RotationSettings.empty()) return Quaternion::identity;
    const auto chosen = ListExtensions::SelectWeightedRandom(
        RotationSettings, [](const FigureRotateData& data) { return data.Weight; }, random);
    return Quaternion::Euler(0.0f, chosen.Angle, 0.0f);
}

}  // namespace landrix
