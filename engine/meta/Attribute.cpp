/*
 * Adds attributes in declaration order, rejecting repeats before the list changes.
 */
#include "engine/meta/Attribute.h"

#include <stdexcept>

#include "engine/meta/TypeName.h"

namespace landrix {

void AttributeSet::Add(std::shared_ptr<const Attribute> attribute, const std::string& owner) {
    // The check compares exact dynamic classes, so a derived attribute may stand beside its base.
    if (!attribute->AllowMultiple()) {
        const auto& added = *attribute;
        for (const auto& existing : _items)
            if (typeid(*existing) == typeid(added))
                throw std::logic_error(owner + " carries " + TypeNameOf(typeid(added)) + " twice");
    }
    _items.push_back(std::move(attribute));
}

}  // namespace landrix
