#pragma once

namespace landrix {

class DragGestureDetector;
class GameObject;
class MapView;

// The island map's tutorial, as content: once the loading screen has gone, the map holds still,
// the hand points at the marker of the level to play next, and once its level-start popup shows
// the hand moves to the popup's play button; the tap on it ends the tutorial, which is saved.
namespace MapTutorial {

inline constexpr const char* SaveId = "island_map";

// Adds the tutorial under the map's root and hands it to the map, which registers it.
void Build(GameObject& mapRoot, MapView& mapView, DragGestureDetector& dragGestureDetector);

}  // namespace MapTutorial

}  // namespace landrix
