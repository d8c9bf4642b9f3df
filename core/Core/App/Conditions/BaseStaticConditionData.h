#pragma once

#include <string>

#include "core/Core/App/Conditions/IConditionData.h"

namespace landrix {

// Condition data kept in configuration. The id is never stored: it is generated from the data
// each time it is asked for, so a composite's id always reflects its elements as they are.
class BaseStaticConditionData : public IConditionData {
public:
    std::string SystemId() const override { return GenerateSystemId(); }

protected:
    virtual std::string GenerateSystemId() const = 0;
};

}  // namespace landrix
