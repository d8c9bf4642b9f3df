#pragma once

#include <memory>
#include <string>

#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// The read side of a condition. The reactive values are shared: a holder may keep them after the
// condition has been retired, when their streams have ended.
class IReadOnlyCondition {
public:
    virtual ~IReadOnlyCondition() = default;
    virtual std::shared_ptr<const IReadOnlyReactiveProperty<bool>> IsCompleted() const = 0;
    virtual std::shared_ptr<const IReadOnlyReactiveProperty<int>> CurrentProgress() const = 0;
    virtual int TargetProgress() const = 0;
    virtual const std::string& Description() const = 0;
};

}  // namespace landrix
