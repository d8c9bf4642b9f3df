#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace landrix {

enum class ComparisonType : std::int32_t {
    GreaterThan = 0,
    LessThan = 1,
    EqualTo = 2,
    GreaterThanOrEqualTo = 3,
    LessThanOrEqualTo = 4,
    NotEqualTo = 5,
};

// The comparisons a tutorial's conditions use; EqualTo is approximate.
class MathComparison {
public:
    static bool CompareValue(float currentValue, ComparisonType comparisonType, float valueToCompare);
    // The editor's choice list: the operator's sign and its type.
    static std::vector<std::pair<std::string, ComparisonType>> GetComparisonOperatorsDropdownList();
};

struct MathComparisonData {
    ComparisonType _comparisonType = ComparisonType::GreaterThan;
    std::int32_t _valueForCheck = 0;

    bool CheckValue(float value) const {
        return MathComparison::CompareValue(value, _comparisonType, static_cast<float>(_valueForCheck));
    }
};

}  // namespace landrix
