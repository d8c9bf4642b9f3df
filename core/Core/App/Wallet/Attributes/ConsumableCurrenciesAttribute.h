#pragma once

#include "engine/meta/Attribute.h"

namespace landrix {

// Marks an enumeration whose member names are wallet currencies; the configuration editor offers
// them as the names of the consumable items.
class ConsumableCurrenciesAttribute : public Attribute {};

}  // namespace landrix
