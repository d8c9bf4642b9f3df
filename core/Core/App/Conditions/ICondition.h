/*
 * Extends the read side of a condition with its registry id, its set-up from data and its
 * disposal.
 */
#pragma once

#include <string>

#include "core/Core/App/Conditions/IConditionData.h"
#include "core/Core/App/Conditions/IReadOnlyCondition.h"

namespace landrix {

class ICondition : public IReadOnlyCondition {
public:
    virtual const std::string& SystemId() const = 0;
    virtual void Initialize(const IConditionData& data) = 0;
    virtual void Dispose() = 0;
};

}  // namespace landrix
