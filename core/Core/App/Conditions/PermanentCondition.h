#pragma once

#include <string>

#include "core/Core/App/Conditions/BaseCondition.h"
#include "core/Core/App/Conditions/PermanentConditionData.h"

namespace landrix {

// Complete or not as its data says, from its initialization on.
class PermanentCondition : public BaseCondition<PermanentConditionData> {
protected:
    void Initialize() override { SetCompleted(Data().IsCompleted()); }
    void DisposeInternal() override {}
    std::string GetDescription() const override { return "PermanentCondition"; }
};

}  // namespace landrix
