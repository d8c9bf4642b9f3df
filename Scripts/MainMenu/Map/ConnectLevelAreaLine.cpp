/*
 * Sets the line's points once from the map's areas and the passed-levels count.
 */
#include "Scripts/MainMenu/Map/ConnectLevelAreaLine.h"

#include <algorithm>
#include <vector>

#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/render/LineRenderer.h"

namespace landrix {

void ConnectLevelAreaLine::Start() {
    LineRenderer* line = _lineRenderer.Get();
    const MapView* map = _mapView.Get();
    // Construct must have supplied the profile before this runs, or no points are set.
    if (!line || !map || !_commonProfile) return;
    const std::vector<LevelArea*> areas = map->Levels();
    const int passed = std::max(_commonProfile->LevelsPassedCount.Value(), 0);
    // With 3 levels passed and 10 areas the path has 4 points; with all 10 passed it stays at 10.
    const int count = std::min(passed + 1, static_cast<int>(areas.size()));
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        if (const LevelArea* area = areas[static_cast<std::size_t>(i)]) points.push_back(area->PointForConnectLine());
    }
    line->SetPositions(std::move(points));
}

}  // namespace landrix
