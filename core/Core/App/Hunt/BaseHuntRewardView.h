#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace landrix {

// The view of one hunt reward, for a purchasable item id.
class BaseHuntRewardView : public Component {
public:
    const std::string& ElementId() const { return _elementId; }

    virtual void InnerInitialize(const std::string& elementId) { _elementId = elementId; }

protected:
    std::string _elementId;
};

}  // namespace landrix
