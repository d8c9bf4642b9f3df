#pragma once

#include "engine/meta/Attribute.h"

namespace landrix {

// Marks an enumeration whose member names are on/off wallet items; the configuration editor offers
// them as the names of the non-consumable items.
class NonConsumableAttribute : public Attribute {};

}  // namespace landrix
