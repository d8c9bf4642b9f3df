/*
 * Stores an image's fill fraction, limited on write, not on read.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace landrix {

void Image::SetFillAmount(float amount) {
    // 1.5 becomes 1, -0.2 becomes 0.
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace landrix
