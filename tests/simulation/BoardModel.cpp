/*
 * Works out what a landing would do to a grid of relief types and rates it, without touching the
 * real board. The caller first fills in cells, waiting buildings and missing amounts; Land then
 * updates all three and returns the change as a Gain. A building looks for land within its reach,
 * while land looks for waiting buildings that reach it. Either way the cells to clear are only
 * collected at first, so that all blocks of a figure are resolved against the same board. Nothing
 * can be undone, so comparing moves needs a copy of the model for each.
 */
#include "simulation/BoardModel.h"

#include <algorithm>
#include <unordered_set>

#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"

namespace landrix::simulation {

// Compares field by field, so a later field matters only on a tie: progress 1 with nothing freed
// outranks progress 0 with five cells freed.
bool BoardModel::Gain::operator<(const Gain& other) const {
    if (progress != other.progress) return progress < other.progress;
    if (freed != other.freed) return freed < other.freed;
    return packing < other.packing;
}

BoardModel::Gain BoardModel::Gain::operator+(const Gain& other) const {
    return {progress + other.progress, freed + other.freed, packing + other.packing};
}

BoardModel::BoardModel(Vec2Int count, const BuildingsConfig& buildings) : _count(count), _buildings(&buildings) {
    _cells.assign(static_cast<std::size_t>(count.x * count.y), ReliefType::None);
}

// The cell must also be given its relief through Set, because Land drops waiting entries whose
// cell is empty.
void BoardModel::Wait(Vec2Int cell, ReliefType building, const std::vector<Vec2Int>& reach) {
    _waiting.push_back({cell, building, reach});
}

// With no needs recorded the goal counts as met. Amounts can fall below zero, hence the comparison
// with <=.
bool BoardModel::GoalMet() const {
    return std::all_of(_missing.begin(), _missing.end(), [](const auto& entry) { return entry.second <= 0; });
}

bool BoardModel::Fits(const std::vector<Vec2Int>& offsets, Vec2Int at) const {
    for (const auto offset : offsets) {
        const Vec2Int cell(at.x + offset.x, at.y + offset.y);
        // The bounds test comes first because Index does not check its argument.
        if (!Inside(cell) || _cells[Index(cell)] != ReliefType::None) return false;
    }
    return true;
}

// Expects a placement that Fits has accepted; the cells are written without any check.
BoardModel::Gain BoardModel::Land(const std::vector<Vec2Int>& offsets, Vec2Int at, ReliefType relief) {
    std::vector<Vec2Int> cells;
    for (const auto offset : offsets) cells.emplace_back(at.x + offset.x, at.y + offset.y);
    for (const auto cell : cells) Set(cell, relief);
    std::vector<Vec2Int> removed;
    const auto take = [&](Vec2Int cell) {
        if (std::find(removed.begin(), removed.end(), cell) == removed.end()) removed.push_back(cell);
    };
    double credited = 0;
    // Only the part still missing is credited, though the whole rate is subtracted: with 2 missing
    // and a rate of 5, credited grows by 2 and -3 remains.
    const auto credit = [&](ReliefType land, float rate) {
        auto found = _missing.find(ReliefTypeExtension::GetResourceType(land));
        if (found == _missing.end() || found->second <= 0) return;
        credited += std::min<double>(rate, found->second);
        found->second -= rate;
    };
    if (const auto* data = _buildings->GetBuildingData(relief)) {
        for (const auto cell : cells) {
            const auto reach = Reach(*data, cell);
            bool consumed = false;
            // Land within reach of two blocks of the figure is credited for each of them but
            // removed once, since take ignores duplicates.
            for (const auto reached : reach) {
                const ReliefType land = _cells[Index(reached)];
                for (const auto& recipe : data->RecipeBook) {
                    if (recipe.SourceReliefType != land) continue;
                    credit(land, recipe.ExchangeRate);
                    take(reached);
                    consumed = true;
                    break;
                }
            }
            if (consumed) {
                take(cell);
            } else {
                _waiting.push_back({cell, relief, reach});
            }
        }
    } else {
        std::vector<std::size_t> spent;
        for (const auto cell : cells) {
            // Buildings are tried in the order they began waiting, and the first match ends the
            // search. A land cell thus goes to one building, while one building may take several
            // cells.
            for (std::size_t i = 0; i < _waiting.size(); ++i) {
                const auto& building = _waiting[i];
                const auto* data = _buildings->GetBuildingData(building.relief);
                const auto recipe = std::find_if(data->RecipeBook.begin(), data->RecipeBook.end(),
                                                 [&](const Recipe& r) { return r.SourceReliefType == relief; });
                if (recipe == data->RecipeBook.end()) continue;
                if (std::find(building.reach.begin(), building.reach.end(), cell) == building.reach.end()) continue;
                credit(relief, recipe->ExchangeRate);
                take(cell);
                if (std::find(spent.begin(), spent.end(), i) == spent.end()) spent.push_back(i);
                break;
            }
        }
        // Erasing from the highest index down keeps the remaining indexes valid: for 0 and 2,
        // entry 2 goes first and entry 0 does not move.
        std::sort(spent.rbegin(), spent.rend());
        for (const auto i : spent) {
            take(_waiting[i].cell);
            _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const auto cell : removed) Set(cell, ReliefType::None);
    _waiting.erase(std::remove_if(_waiting.begin(), _waiting.end(),
                                  [&](const Waiting& w) { return _cells[Index(w.cell)] == ReliefType::None; }),
                   _waiting.end());
    // Three land cells taken by one building remove four cells, giving freed = 4 - 3 = 1. If all
    // three stay, freed is -3.
    Gain gain{credited, static_cast<int>(removed.size()) - static_cast<int>(cells.size()), 0};
    for (const auto cell : cells) {
        if (_cells[Index(cell)] == ReliefType::None) continue;
        // Neighbours within the same figure count too: two adjacent blocks alone in the open give
        // a packing of 2.
        for (const Vec2Int d : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
            const Vec2Int next(cell.x + d.x, cell.y + d.y);
            gain.packing += !Inside(next) || _cells[Index(next)] != ReliefType::None;
        }
    }
    return gain;
}

std::vector<Vec2Int> BoardModel::Reach(const BuildingData& data, Vec2Int cell) const {
    std::unordered_set<Vec2Int> reach;
    StackelGridAreaUtils::FillHighlightIndexesHorizontally(_count, cell, data.AffectedRangeHorizontal, reach);
    StackelGridAreaUtils::FillHighlightIndexesVertically(_count, cell, data.AffectedRangeVertical, reach);
    StackelGridAreaUtils::FillHighlightIndexesDiagonally(_count, cell, data.AffectedRangeDiagonal, reach);
    std::vector<Vec2Int> sorted(reach.begin(), reach.end());
    // A hash set has no dependable order, so sorting by row and then column keeps results
    // repeatable.
    std::sort(sorted.begin(), sorted.end(), [](Vec2Int a, Vec2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return sorted;
}

}  // namespace landrix::simulation
