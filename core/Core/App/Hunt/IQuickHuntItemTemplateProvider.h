#pragma once

#include <cstdint>
#include <string>

namespace landrix {

class BaseHuntRewardView;
class Transform;

// Makes the view of a quick hunt's reward under a root, or answers null for an id it does not know.
class IQuickHuntItemTemplateProvider {
public:
    virtual ~IQuickHuntItemTemplateProvider() = default;
    virtual BaseHuntRewardView* GetElement(const std::string& id, std::int32_t amount, Transform& rootTransform) = 0;
};

}  // namespace landrix
