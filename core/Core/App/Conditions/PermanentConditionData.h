#pragma once

#include <string>

#include "core/Core/App/Conditions/BaseStaticConditionData.h"

namespace landrix {

// A condition fixed by its data: complete or not, for good.
class PermanentConditionData : public BaseStaticConditionData {
public:
    PermanentConditionData() = default;
    explicit PermanentConditionData(bool isCompleted) : _isCompleted(isCompleted) {}

    bool IsCompleted() const { return _isCompleted; }

    // Its description for the JSON layer and the editors (see ConditionTypes.h).
    static void DescribeType();

protected:
    std::string GenerateSystemId() const override {
        return std::string("permanent_condition_is_completed_") + (_isCompleted ? "True" : "False");
    }

private:
    bool _isCompleted = false;
};

}  // namespace landrix
