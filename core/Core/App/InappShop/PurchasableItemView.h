#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace landrix {

// A view that stands for one purchasable item, by its id.
class PurchasableItemView : public Component {
public:
    const std::string& ElementId() const { return _elementId; }

    // Stores the item the view stands for.
    virtual void InnerInitialize(const std::string& elementId) { _elementId = elementId; }

protected:
    // A purchasable item id, content.
    std::string _elementId;
};

}  // namespace landrix
