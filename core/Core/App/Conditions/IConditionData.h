#pragma once

#include <string>

namespace landrix {

// The data a condition is made from. Two data objects with the same SystemId stand for the same
// condition.
class IConditionData {
public:
    virtual ~IConditionData() = default;
    virtual std::string SystemId() const = 0;
};

}  // namespace landrix
