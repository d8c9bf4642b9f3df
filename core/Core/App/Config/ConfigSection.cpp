/*
 * Names a section after its run-time class, so subclasses need no override.
 */
#include "core/Core/App/Config/ConfigSection.h"

#include <typeinfo>

#include "engine/meta/TypeName.h"

namespace landrix {

std::string ConfigSection::Name() const {
    return TypeNameOf(typeid(*this));
}

}  // namespace landrix
