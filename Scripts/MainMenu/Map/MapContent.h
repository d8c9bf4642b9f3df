#pragma once

#include <string>
#include <vector>

#include "Scripts/MainMenu/Map/LevelViewInfo.h"
#include "engine/math/Vec3.h"

namespace landrix {

// One level's island on the map, as the content gives it.
struct MapAreaContent {
    // The island's centre on the water (y is ignored).
    Vec3 Position;
    float IslandRadius = 1.4f;
    // Seconds of each completion effect; a marker needs at least one.
    std::vector<float> CompleteVfxDurations;
    // Seconds the menu waits before it plays the completion.
    float DurationShowCompleteVfx = 0.3f;
};

// One island map: its look zone, the colours of the number badges and one area per level, in
// level order.
struct MapContent {
    std::string Name;
    Vec3 LookZoneCenter;
    Vec3 LookZoneSize;
    LevelViewInfo CompletedView;
    LevelViewInfo ActiveView;
    std::vector<MapAreaContent> Areas;
};

// The maps content asset ("MainMenu/MapsConfig.json").
struct MapsContent {
    std::vector<MapContent> Maps;
};

// Describes the maps content for JSON (once).
void RegisterMapContentTypes();

}  // namespace landrix
