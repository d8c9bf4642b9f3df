#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace landrix {

// The tutorial screen's artwork, painted in code when first asked for.
namespace TutorialSprites {

// A white pointing hand with a dark outline; its fingertip is at the top, a third from the left.
std::shared_ptr<const Sprite> Hand();
// Dark all over but for a soft round hole at the centre, 1/21 of the side across.
std::shared_ptr<const Sprite> VignetteMask();
// An upward arrow, the figure-drag hint.
std::shared_ptr<const Sprite> Arrow();

// Where the fingertip lies in the hand sprite, as a pivot.
inline constexpr float HandTipX = 0.34f;
inline constexpr float HandTipY = 0.97f;

}  // namespace TutorialSprites

}  // namespace landrix
