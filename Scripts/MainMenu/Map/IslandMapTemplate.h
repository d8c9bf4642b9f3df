#pragma once

#include <memory>

namespace landrix {

class Prefab;
struct MapContent;

// The island map of the content, drawn in code over the camera's sea-blue background: one island
// per level with its look before and after completion, its number badge, the current-level pin
// and the completion effects, the path between the islands, the camera's look zone, and the
// screen-wide input layer that forwards taps to the markers and drags to the map gestures. The
// content must outlive the template.
namespace IslandMapTemplate {

// The camera's tilt over the water (degrees about x); the badges face a camera at this tilt.
inline constexpr float CameraTilt = 50.0f;

std::shared_ptr<const Prefab> Make(const MapContent& content);

}  // namespace IslandMapTemplate
}  // namespace landrix
