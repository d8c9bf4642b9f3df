#pragma once

#include "engine/ui/Graphic.h"

namespace landrix {

// An interface graphic that draws nothing but takes part in hit tests, so it catches the presses
// on its rectangle.
class EmptyClickCatcher : public Graphic {};

}  // namespace landrix
