#pragma once

#include "engine/meta/MemberDescription.h"

namespace landrix::ReflectionExtensions {

// Whether a property can be written although it may have no public setter: true when it has a
// setter of any visibility. Described properties keep their values only through a setter, so a
// get-only property (a computed one) gives false, as do a field and no property.
inline bool HasPrivateSetter(const MemberDescription* property) {
    return property && property->Kind() == MemberKind::Property && property->CanWrite();
}

}  // namespace landrix::ReflectionExtensions
