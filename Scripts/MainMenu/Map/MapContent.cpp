/*
 * Tells the JSON layer which named fields make up the maps content, from the list of maps down to
 * the numbers of one area. A field added to one of these structs needs its own entry here to take
 * part in reading.
 */
#include "Scripts/MainMenu/Map/MapContent.h"

#include <mutex>

#include "engine/json/EngineTypes.h"
#include "engine/meta/Describe.h"

namespace landrix {

void RegisterMapContentTypes() {
    // The first call runs the block; a concurrent call waits for it and later ones return at once.
    // If the block throws, the flag stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterEngineTypes();
        Describe<LevelViewInfo>("LevelViewInfo")
            .Field("BackgroundColor", &LevelViewInfo::BackgroundColor)
            .Field("TextColor", &LevelViewInfo::TextColor);
        Describe<MapAreaContent>("MapAreaContent")
            .Field("Position", &MapAreaContent::Position)
            .Field("IslandRadius", &MapAreaContent::IslandRadius)
            .Field("CompleteVfxDurations", &MapAreaContent::CompleteVfxDurations)
            .Field("DurationShowCompleteVfx", &MapAreaContent::DurationShowCompleteVfx);
        Describe<MapContent>("MapContent")
            .Field("Name", &MapContent::Name)
            .Field("LookZoneCenter", &MapContent::LookZoneCenter)
            .Field("LookZoneSize", &MapContent::LookZoneSize)
            .Field("CompletedView", &MapContent::CompletedView)
            .Field("ActiveView", &MapContent::ActiveView)
            .Field("Areas", &MapContent::Areas);
        Describe<MapsContent>("MapsContent").Field("Maps", &MapsContent::Maps);
    });
}

}  // namespace landrix
