#pragma once

#include "engine/meta/Attribute.h"

namespace landrix {

// Marks an enumeration whose member names are spot names; the configuration editor lists the
// spots of every such enumeration.
class SpotsAttribute : public Attribute {};

}  // namespace landrix
