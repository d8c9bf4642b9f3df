#pragma once

#include <string_view>

#include "engine/math/Color32.h"

namespace landrix {

// Colours written as text.
class ColorUtility {
public:
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, any case, the "#" optional) or one of
    // the common colour names ("red", "cyan", ...); false, leaving `color` as it was, for anything else.
    static bool TryParseHtmlString(std::string_view text, Color32& color);
};

}  // namespace landrix
