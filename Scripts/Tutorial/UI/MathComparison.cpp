/*
 * Evaluates the number comparisons that tutorial conditions are built from, and lists them with
 * their signs for a choice list. The ordering tests are exact, while the equality tests share one
 * approximate check.
 */
#include "Scripts/Tutorial/UI/MathComparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace landrix {
namespace {

bool Approximately(float a, float b) {
    // The relative limit shrinks to 0 when both values are 0, and the strict test would then call
    // 0 and 0 different; this small floor prevents that. For 100 and 101 the limit is about
    // 0.0001, so they differ.
    const float epsilon = std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
}

}  // namespace

bool MathComparison::CompareValue(float currentValue, ComparisonType comparisonType, float valueToCompare) {
    switch (comparisonType) {
        case ComparisonType::GreaterThan: return currentValue > valueToCompare;
        case ComparisonType::LessThan: return currentValue < valueToCompare;
        case ComparisonType::EqualTo: return Approximately(currentValue, valueToCompare);
        case ComparisonType::GreaterThanOrEqualTo: return currentValue >= valueToCompare;
        case ComparisonType::LessThanOrEqualTo: return currentValue <= valueToCompare;
        // The exact opposite of EqualTo, so for a given pair one of the two holds and never both.
        case ComparisonType::NotEqualTo: return !Approximately(currentValue, valueToCompare);
    }
    // Reached only by a number outside the enum, such as 6, which counts as a condition not met.
    return false;
}

std::vector<std::pair<std::string, ComparisonType>> MathComparison::GetComparisonOperatorsDropdownList() {
    return {{">", ComparisonType::GreaterThan},
            {"<", ComparisonType::LessThan},
            {"==", ComparisonType::EqualTo},
            {">=", ComparisonType::GreaterThanOrEqualTo},
            {"<=", ComparisonType::LessThanOrEqualTo},
            {"!=", ComparisonType::NotEqualTo}};
}

}  // namespace landrix
