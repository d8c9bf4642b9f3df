#pragma once

namespace landrix {

class Transform;

// The picture under both splashes: the sky backdrop and the game's name on the title ribbon, so
// the animated splash takes over from the static logo without a visible change.
namespace SplashArt {

inline constexpr const char* GameName = "Landrix";

void Draw(Transform& root);

}  // namespace SplashArt

}  // namespace landrix
