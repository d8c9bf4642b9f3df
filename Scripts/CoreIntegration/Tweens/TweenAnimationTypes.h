#pragma once

namespace landrix {

// Describes the tween recipes, so settings content can hold any of them by its type name.
void DescribeTweenAnimationTypes();

}  // namespace landrix
