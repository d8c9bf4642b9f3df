#pragma once

#include <cstdint>
#include <string>

namespace landrix {

class BaseHuntRewardView;
class Transform;

// Makes the reward view of an item under a root, or answers null for an id it does not know.
class IHuntItemTemplateProvider {
public:
    virtual ~IHuntItemTemplateProvider() = default;
    virtual BaseHuntRewardView* GetElement(const std::string& id, std::int32_t amount, Transform& rootTransform) = 0;
};

}  // namespace landrix
