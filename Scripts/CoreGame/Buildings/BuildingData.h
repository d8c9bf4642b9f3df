#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Buildings/Recipe.h"

namespace landrix {

// One building kind: its recipes in priority order, its reach along rows, columns and diagonals (in
// cells), and the catalog key of the block template its cells are shown with.
struct BuildingData {
    ReliefType BuildingType = ReliefType::None;
    std::vector<Recipe> RecipeBook;
    std::string BuildingPrefab;
    int AffectedRangeHorizontal = 1;
    int AffectedRangeVertical = 1;
    int AffectedRangeDiagonal = 1;
};

}  // namespace landrix
