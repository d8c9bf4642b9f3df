/*
 * Checks loaded board content for values the game cannot work with and returns messages, each with
 * the levels it makes unplayable. The checks pass along a Where that spells the faulty path, a
 * Scope that says whom it concerns, and one Problems collector, which drops a second message for
 * the same path. This makes order matter: the walk over raw values goes before the checks of range
 * and kind. Validate moves from the shared assets to the step collections and then to single
 * levels, where the board and the steps are weighed together. Levels that are not skipped must
 * already be linked, since their collection pointers are followed without a null test.
 */
#include "Scripts/CoreGame/Configs/CoreGameContentValidator.h"

// Sections: problems and their scope · numbers and weights · figures · board steps · levels ·
// shared assets · Validate.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "Scripts/CoreGame/Configs/ContentValueWalk.h"
#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "core/Utilities/Extensions/ListExtensions.h"
#include "engine/math/Quaternion.h"

namespace landrix {
namespace {

using Validator = CoreGameContentValidator;

// These keys match the ones CoreGameContentReader loads, so a message from here and one from the
// reader name an asset in the same way.
constexpr const char* FiguresAsset = "CoreGame/FiguresConfig.json";
constexpr const char* BuildingsAsset = "CoreGame/BuildingsConfig.json";
constexpr const char* ReliefsAsset = "CoreGame/ReliefsConfig.json";
constexpr const char* QueueAsset = "CoreGame/QueueConfig.json";
constexpr const char* UIGameCoreAsset = "CoreGame/UIGameCoreConfig.json";
constexpr const char* ResourcesViewsAsset = "CoreGame/ResourcesViewsConfig.json";
constexpr const char* LevelsAsset = "CoreGame/LevelsConfig.json";
constexpr const char* LinesComboAsset = "CoreGame/LinesComboConfig.json";
constexpr const char* CollectAsset = "CoreGame/CollectBlockInBuildingConfig.json";
constexpr const char* BurningAsset = "CoreGame/BurningCellsConfig.json";
constexpr const char* ParachuteAsset = "CoreGame/ParachuteViewConfig.json";

// Has the same form as the key the reader loads the collection by, and depends on the Name the
// reader sets after loading.
std::string CollectionAsset(const BoardStepsCollectionConfig& collection) {
    return fmt::format("CoreGame/BoardSteps/{0}.json", collection.Name);
}

// --- problems and their scope ------------------------------------------------------------------

struct Scope {
    // The default describes a fault that concerns all levels, which is why Shared() can return an
    // empty initializer. While this is true, `Levels` stays empty and is not consulted by the
    // reader.
    bool AllLevels = true;
    std::set<std::size_t> Levels;

    static Scope Shared() { return {}; }
    static Scope Level(std::size_t index) { return {false, {index}}; }
};

// Where a problem lies: the asset, then the member path inside it.
struct Where {
    std::string Asset;
    std::string Path;

    // An empty path adds no leading dot: {QueueAsset, ""} / "MaxQueueSize" has the path
    // "MaxQueueSize", while the path "Figures[2]" / "Prefab" becomes "Figures[2].Prefab".
    Where operator/(const std::string& member) const {
        return {Asset, Path.empty() ? member : fmt::format("{0}.{1}", Path, member)};
    }
    // Indexing binds tighter than `/`, so `where[i] / "Weight"` reads as intended, but an index on
    // a member just added needs parentheses, as in `(where / "Steps")[s]`. Without them the index
    // would pick a character of the literal.
    Where operator[](std::size_t index) const { return {Asset, fmt::format("{0}[{1}]", Path, index)}; }
    std::string Text() const { return Path.empty() ? Asset : fmt::format("{0}: {1}", Asset, Path); }
};

// Each field is reported once, by the first check that finds it wrong: the value walk runs first,
// so a NaN or an unnamed enum value is not reported again by the checks of its range or kind.
class Problems {
public:
    // Keeps a reference to the caller's vector, which therefore has to outlive this object.
    explicit Problems(std::vector<Validator::Problem>& problems) : _problems(problems) {}

    void Add(const Scope& scope, const Where& where, std::string_view what) {
        const auto text = where.Text();
        // The key is asset and path only. Neither the wording nor the scope counts, so whichever
        // check comes first at a path decides both the message and the levels it affects.
        if (!_reported.insert(text).second) return;
        _problems.push_back({fmt::format("{0}: {1}", text, what), scope.AllLevels, scope.Levels});
    }
    // Compares the whole text: a problem at "Buildings[0].RecipeBook" is not found by asking about
    // "Buildings[0]". Checks use this to avoid drawing further conclusions from a value already
    // known to be wrong.
    bool Reported(const Where& where) const { return _reported.count(where.Text()) != 0; }

    template <class T>
    void CheckValues(const T& value, const Scope& scope, const Where& where) {
        // The walk starts from where.Path and hands back complete paths, so the callback adds only
        // the asset. The paths must be spelt as Where spells them, or the later checks would not
        // recognise a field as reported.
        ContentValueWalk::Check(value, where.Path, [&](const std::string& path, std::string_view problem) {
            Add(scope, Where{where.Asset, path}, problem);
        });
    }

private:
    std::vector<Validator::Problem>& _problems;
    std::set<std::string> _reported;
};

// --- numbers and weights -----------------------------------------------------------------------

template <class N>
void CheckRange(N value, N min, N max, const Scope& scope, const Where& where, Problems& problems) {
    // Both ends are allowed. NaN fails both comparisons and so counts as outside; if the value
    // walk has already reported the field, Add drops this message.
    if (value >= min && value <= max) return;
    problems.Add(scope, where, fmt::format("{0} lies outside {1} to {2}", value, min, max));
}

// Zero seconds is accepted, so an animation or delay may be switched off by its duration.
void CheckSeconds(float seconds, const Scope& scope, const Where& where, Problems& problems) {
    CheckRange(seconds, 0.0f, Validator::MaxSeconds, scope, where, problems);
}

// What the weighted choice refuses: an empty list, a negative weight, a total of 0 or one beyond
// the 32 bits the draw takes (summed as the draw sums it).
template <class Entry>
bool CheckWeights(const std::vector<Entry>& entries, const Scope& scope, const Where& where,
                  Problems& problems) {
    // The tests stop at the first fault, and true tells the caller that the entries can be
    // examined one by one. Weights 3, 0 and 1 pass with a total of 4; weights 0 and 0 fail on the
    // total.
    if (entries.empty()) {
        problems.Add(scope, where, "the list is empty");
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Tested entry by entry before the sum, because a negative weight can hide in it: 5 and -2
        // still add up to 3. A weight of 0 is accepted and means the entry is never dealt.
        if (entries[i].Weight < 0) {
            problems.Add(scope, where[i] / "Weight", "a weight cannot be negative");
            return false;
        }
    }
    const auto total = ListExtensions::TotalWeight(entries, [](const Entry& entry) { return entry.Weight; });
    if (!total) {
        problems.Add(scope, where, "the total weight does not fit in 32 bits");
        return false;
    }
    if (*total == 0) {
        problems.Add(scope, where, "the total weight is 0");
        return false;
    }
    return true;
}

// --- figures -----------------------------------------------------------------------------------

// The cells of a template's blocks relative to block 0's, turned by `angle` degrees about the
// vertical; nothing when the blocks are not 1 to 4 distinct whole cells apart on one level.
std::optional<std::vector<Vec2Int>> FigureCells(const FigureTemplate& figure, float angle) {
    const auto& blocks = figure.Blocks;
    // Also guards the use of blocks[0] below, which needs at least one block.
    if (blocks.empty() || blocks.size() > static_cast<std::size_t>(Validator::MaxFigureBlocks)) return std::nullopt;
    const Quaternion turn = Quaternion::Euler(0.0f, angle, 0.0f);
    std::vector<Vec2Int> cells;
    for (const auto& block : blocks) {
        // Only differences from the first block count, so a template may stand anywhere: blocks at
        // (1, 0, 1) and (2, 0, 1) give the offsets (0, 0, 0) and (1, 0, 0).
        const Vec3 d = block - blocks[0];
        const auto whole = [](float v) {
            // An offset must be whole exactly, without tolerance: 1 passes and 0.5 does not. The
            // bound on its size also keeps the rounded coordinates small enough for int.
            return std::isfinite(v) && std::fabs(v) <= Validator::MaxFigureOffset && std::nearbyint(v) == v;
        };
        if (!whole(d.x) || !whole(d.z) || d.y != 0.0f) return std::nullopt;
        const Vec3 turned = turn * d;
        // Turning by sines and cosines can leave a coordinate slightly off a whole number, hence
        // the rounding. Board rows run against z, so z changes sign: with no turn, an offset of
        // (0, 0, 1) becomes the cell (0, -1).
        const Vec2Int cell(static_cast<int>(std::lround(turned.x)), -static_cast<int>(std::lround(turned.z)));
        // Compared after turning and rounding, so two blocks that land on one cell void the
        // figure. At most 4 cells are stored, so a linear search is enough.
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return std::nullopt;
        cells.push_back(cell);
    }
    return cells;
}

// Faults here have shared scope, because the levels draw their figures from this one list. It
// needs the value walk of the same asset to have run, as it asks Reported about the blocks.
void CheckFigures(const FiguresConfig& figures, Problems& problems) {
    const Scope all = Scope::Shared();
    const Where root{FiguresAsset, "Figures"};
    if (figures.GetFigureData(FigureType::SingleBlock) == nullptr) {
        problems.Add(all, root, "there is no SingleBlock figure to build starting boards with");
    }
    std::set<FigureType> seen;
    for (std::size_t i = 0; i < figures.Figures.size(); ++i) {
        const auto& data = figures.Figures[i];
        const Where where = root[i];
        if (data.FigureType == FigureType::None) problems.Add(all, where / "FigureType", "None is no figure");
        // insert() reports false when the type was already in the set, so the first entry of a
        // type passes and a later one is reported.
        if (!seen.insert(data.FigureType).second) {
            problems.Add(all, where / "FigureType",
                         fmt::format("a second {0} is never used", ToString(data.FigureType)));
        }
        const Where blocks = where / "Prefab" / "Blocks";
        // The count is tested apart from FigureCells, which would refuse it as well, so that the
        // message can state the number found. An angle of 0 is enough for the other test: level
        // and whole offsets are judged before turning, and quarter turns keep distinct cells
        // distinct.
        if (data.Prefab.Blocks.empty() || data.Prefab.Blocks.size() > static_cast<std::size_t>(Validator::MaxFigureBlocks)) {
            problems.Add(all, blocks, fmt::format("a figure has 1 to 4 blocks, not {0}", data.Prefab.Blocks.size()));
        } else if (!problems.Reported(blocks) && !FigureCells(data.Prefab, 0.0f)) {
            problems.Add(all, blocks,
                         "the blocks must stand on distinct whole cells, at most 4 cells from the first, on "
                         "one level");
        }
    }
}

// --- board steps -------------------------------------------------------------------------------

void CheckShapes(const std::vector<FiguresInStep>& shapes, const Scope& scope, const Where& where,
                 const CoreGameContent& content, Problems& problems) {
    // A list the weighted draw would refuse gets that one message, and its entries are not
    // examined further.
    if (!CheckWeights(shapes, scope, where, problems)) return;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto& entry = shapes[i];
        if (!problems.Reported(where[i] / "Figure") && content.Figures.GetFigureData(entry.Figure) == nullptr) {
            problems.Add(scope, where[i] / "Figure",
                         fmt::format("FiguresConfig has no figure {0}", ToString(entry.Figure)));
        }
        // An empty rotation list is valid here, although CheckWeights would refuse it: the figure
        // then comes unturned, which AddShapes records as an angle of 0.
        if (entry.RotationSettings.empty()) continue;
        const Where rotations = where[i] / "RotationSettings";
        // Moves on to the next shape instead of returning, so one bad rotation list does not hide
        // faults in the rest.
        if (!CheckWeights(entry.RotationSettings, scope, rotations, problems)) continue;
        for (std::size_t r = 0; r < entry.RotationSettings.size(); ++r) {
            // The remainder is exact for floats, so no tolerance is needed. Angles of 450 and -90
            // pass with a remainder of zero, while 45 leaves 45 and is reported.
            if (std::fmod(entry.RotationSettings[r].Angle, 90.0f) != 0.0f) {
                problems.Add(scope, rotations[r] / "Angle", "figures turn by quarter turns (multiples of 90 degrees)");
            }
        }
    }
}

// A step is either a building step or a land step, and only the lists of its own kind are checked;
// whatever the lists of the other kind hold is ignored. SupplyOf makes the same split.
void CheckStep(const BoardStep& step, const Scope& scope, const Where& where, const CoreGameContent& content,
               Problems& problems) {
    if (step.IsBuildingStep()) {
        const Where buildings = where / "Buildings";
        // A refused building list skips only its own entries; the figures for the buildings are
        // still checked after it.
        if (CheckWeights(step.Buildings, scope, buildings, problems)) {
            for (std::size_t i = 0; i < step.Buildings.size(); ++i) {
                const auto relief = step.Buildings[i].ReliefType;
                const Where at = buildings[i] / "ReliefType";
                if (problems.Reported(at)) continue;
                // The kind is tested before the lookup, so a land type put here by mistake is
                // named as such and not as a building absent from BuildingsConfig.
                if (!IsBuilding(relief)) {
                    problems.Add(scope, at, fmt::format("{0} is no building", ToString(relief)));
                } else if (content.Buildings.GetBuildingData(relief) == nullptr) {
                    problems.Add(scope, at, fmt::format("BuildingsConfig has no building {0}", ToString(relief)));
                }
            }
        }
        CheckShapes(step.FiguresForBuildings, scope, where / "FiguresForBuildings", content, problems);
        return;
    }
    CheckShapes(step.Figures, scope, where / "Figures", content, problems);
    const Where reliefs = where / "Reliefs";
    if (!CheckWeights(step.Reliefs, scope, reliefs, problems)) return;
    for (std::size_t i = 0; i < step.Reliefs.size(); ++i) {
        const auto relief = step.Reliefs[i].Relief;
        if (!problems.Reported(reliefs[i] / "Relief") && !IsLand(relief)) {
            problems.Add(scope, reliefs[i] / "Relief", fmt::format("{0} is no land", ToString(relief)));
        }
    }
}

// --- levels ------------------------------------------------------------------------------------

// What a level holds on its starting board and can deal, by weight above 0.
struct LevelSupply {
    std::set<ReliefType> Land;
    std::set<ReliefType> Buildings;
    // The shapes its play steps (not the revive's) deal, each with the turns it can come in.
    std::map<FigureType, std::set<float>> PlayShapes;
};

// Passes on only the entries a weighted draw can return. With weights 2 and 0 the callback sees
// the first entry alone, so nothing that can never appear counts as supply.
template <class Entry, class F>
void ForEachDealt(const std::vector<Entry>& entries, F&& f) {
    for (const auto& entry : entries) {
        if (entry.Weight > 0) f(entry);
    }
}

void AddShapes(const std::vector<FiguresInStep>& shapes, LevelSupply& supply) {
    ForEachDealt(shapes, [&](const FiguresInStep& shape) {
        // Shapes are merged over the steps: a figure dealt at 0 in one step and at 90 in another
        // ends with both turns. The entry is created even if no turn follows, and such a shape
        // cannot be found to fit.
        auto& turns = supply.PlayShapes[shape.Figure];
        if (shape.RotationSettings.empty()) turns.insert(0.0f);
        ForEachDealt(shape.RotationSettings, [&](const FigureRotateData& turn) { turns.insert(turn.Angle); });
    });
}

LevelSupply SupplyOf(const LevelData& level) {
    LevelSupply supply;
    for (const auto relief : level.BoardMatrix) {
        if (IsLand(relief)) supply.Land.insert(relief);
        if (IsBuilding(relief)) supply.Buildings.insert(relief);
    }
    const auto add = [&](const LevelData::StepsCollections& collections, bool inPlay) {
        for (const auto& collection : collections) {
            // Follows the pointer without a test, so the references must be non-null. The reader
            // marks a level whose collections failed to link as broken, and Validate skips it.
            for (const auto& step : collection->Steps) {
                if (step.IsBuildingStep()) {
                    ForEachDealt(step.Buildings, [&](const BuildingInStep& b) { supply.Buildings.insert(b.ReliefType); });
                    if (inPlay) AddShapes(step.FiguresForBuildings, supply);
                } else {
                    ForEachDealt(step.Reliefs, [&](const ReliefInStep& r) { supply.Land.insert(r.Relief); });
                    if (inPlay) AddShapes(step.Figures, supply);
                }
            }
        }
    };
    // Revive steps add their land and buildings, since those can serve the goal, but not their
    // shapes: a revive comes too late to help with the first move on the starting board.
    add(level.BoardStepsCollections, true);
    add(level.ReviveSteps, false);
    return supply;
}

// True as soon as one building in the supply has a recipe whose source land is also in the supply
// and yields the resource. It ignores amounts, exchange rates and reach, so it shows that a goal
// is possible in kind, not that its count can be reached.
bool CanMake(ResourceType resource, const LevelSupply& supply, const BuildingsConfig& buildings) {
    for (const auto building : supply.Buildings) {
        const auto* data = buildings.GetBuildingData(building);
        if (data == nullptr) continue;
        for (const auto& recipe : data->RecipeBook) {
            if (supply.Land.count(recipe.SourceReliefType) != 0 &&
                ReliefTypeExtension::GetResourceType(recipe.SourceReliefType) == resource) {
                return true;
            }
        }
    }
    return false;
}

// Whether some shape the level deals in play fits somewhere on its starting board, in a turn it
// comes in. Unknown shapes and broken templates are reported elsewhere and count as fitting.
bool SomeDealtFigureFits(const LevelData& level, const LevelSupply& supply, const FiguresConfig& figures) {
    const Vec2Int size = level.BoardSize;
    // The bounds are tested first, so the index is computed only for cells on the board. Cells are
    // stored row by row: on a board 5 wide, (2, 1) is entry 1 * 5 + 2 = 7. The matrix must have
    // size.x * size.y entries, which the caller makes sure of.
    const auto empty = [&](Vec2Int cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y &&
               level.BoardMatrix[static_cast<std::size_t>(cell.y * size.x + cell.x)] == ReliefType::None;
    };
    for (const auto& [shape, turns] : supply.PlayShapes) {
        const auto* data = figures.GetFigureData(shape);
        if (data == nullptr) return true;
        for (const float turn : turns) {
            const auto cells = FigureCells(data->Prefab, turn);
            if (!cells) return true;
            // Each board cell is tried as the place of block 0, whose own offset is (0, 0). For
            // offsets (0, 0) and (1, 0) on an empty board 3 wide, x = 0 already fits, whereas x =
            // 2 would need column 3.
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    if (std::all_of(cells->begin(), cells->end(),
                                    [&](Vec2Int d) { return empty(Vec2Int(x + d.x, y + d.y)); })) {
                        return true;
                    }
                }
            }
        }
    }
    // Reached only when no shape fitted. With no shapes at all the answer is true, because the
    // empty figure list or the lack of steps has its own message already.
    return supply.PlayShapes.empty();
}

// Counts by reference, so a collection of 10 steps listed twice adds 20, in line with its being
// dealt twice. The pointers must be non-null.
std::size_t StepCount(const LevelData::StepsCollections& collections) {
    std::size_t steps = 0;
    for (const auto& collection : collections) steps += collection->Steps.size();
    return steps;
}

// Checks one level against itself and against the shared configs. Its faults carry only this
// level's index, so the other levels stay playable.
void CheckLevel(const LevelData& level, std::size_t index, const CoreGameContent& content, Problems& problems) {
    const Scope scope = Scope::Level(index);
    const Where where = Where{LevelsAsset, "Levels"}[index];
    // Goes first so that an unnamed enum value or a NaN gets its own message, and the checks below
    // find the field already reported.
    problems.CheckValues(level, scope, where);

    const Vec2Int size = level.BoardSize;
    bool layoutSound = false;
    // Both sides are bounded before they are multiplied in the next branch, so a huge size from
    // the file cannot overflow the product, nor a negative one turn into a large unsigned count.
    if (size.x < 1 || size.y < 1 || size.x > Validator::MaxBoardSide || size.y > Validator::MaxBoardSide) {
        problems.Add(scope, where / "BoardSize",
                     fmt::format("({0}, {1}) is no board size; a board has 1 to {2} cells a side", size.x, size.y,
                                 Validator::MaxBoardSide));
    } else if (level.BoardMatrix.size() != static_cast<std::size_t>(size.x * size.y)) {
        problems.Add(scope, where / "BoardMatrix",
                     fmt::format("the layout has {0} cells, BoardSize ({1}, {2}) needs {3}", level.BoardMatrix.size(),
                                 size.x, size.y, size.x * size.y));
    } else {
        layoutSound = !problems.Reported(where / "BoardMatrix");
    }
    std::set<ReliefType> missingBuildings;
    // Collected in a set first, because the same building may stand on many cells.
    for (const auto relief : level.BoardMatrix) {
        if (IsBuilding(relief) && content.Buildings.GetBuildingData(relief) == nullptr) missingBuildings.insert(relief);
    }
    for (const auto relief : missingBuildings) {
        problems.Add(scope, where / "BoardMatrix", fmt::format("BuildingsConfig has no building {0}", ToString(relief)));
    }

    const auto steps = StepCount(level.BoardStepsCollections);
    if (steps == 0) {
        problems.Add(scope, where / "BoardStepsCollections", "there is no step, so no figure to play");
    } else if (steps > Validator::MaxSteps) {
        problems.Add(scope, where / "BoardStepsCollections",
                     fmt::format("{0} steps; a level deals at most {1}", steps, Validator::MaxSteps));
    }
    const auto reviveSteps = StepCount(level.ReviveSteps);
    if (reviveSteps > Validator::MaxSteps) {
        problems.Add(scope, where / "ReviveSteps",
                     fmt::format("{0} steps; a revive deals at most {1}", reviveSteps, Validator::MaxSteps));
    }
    CheckRange(level.ReviveAttemptsCount, 0, Validator::MaxRevives, scope, where / "ReviveAttemptsCount", problems);
    CheckRange(level.FreeReviveAttemptsCount, 0, Validator::MaxRevives, scope, where / "FreeReviveAttemptsCount",
               problems);
    // A level without revives may leave its revive steps empty; only a positive count makes them
    // necessary.
    if (level.ReviveAttemptsCount > 0 && reviveSteps == 0) {
        problems.Add(scope, where / "ReviveSteps",
                     fmt::format("{0} revive(s) allowed but there is no revive step", level.ReviveAttemptsCount));
    }
    CheckRange(level.RevivePriceCurrencyAmount, 0, Validator::MaxAmount, scope, where / "RevivePriceCurrencyAmount",
               problems);

    // Gathered once for both questions that need it: whether the goal's resources can be made, and
    // whether a first figure fits.
    const LevelSupply supply = SupplyOf(level);
    const auto& goal = level.Goal.ResourceToCollect;
    const Where goalWhere = where / "Goal" / "ResourceToCollect";
    if (goal.empty()) problems.Add(scope, goalWhere, "the goal asks for nothing, so it is never met");
    std::set<ResourceType> seen;
    for (std::size_t i = 0; i < goal.size(); ++i) {
        // The tests below share this path, so their order ranks them: None, a repeat, no way to
        // make the resource, no icon. The Reported guards keep a wrong type from being looked up
        // any further.
        const Where type = goalWhere[i] / "Type";
        if (goal[i].Type == ResourceType::None) problems.Add(scope, type, "None is no resource");
        if (!seen.insert(goal[i].Type).second) {
            problems.Add(scope, type, fmt::format("{0} is asked for twice", ToString(goal[i].Type)));
        }
        if (!problems.Reported(type) && !CanMake(goal[i].Type, supply, content.Buildings)) {
            problems.Add(scope, type,
                         fmt::format("no building the level holds or deals makes {0} from land it holds or deals",
                                     ToString(goal[i].Type)));
        }
        ItemViewData<ResourceType> icon;
        if (!problems.Reported(type) && !content.ResourcesViews.TryGetItemViewData(goal[i].Type, icon)) {
            problems.Add(scope, type, fmt::format("ResourcesViewsConfig has no icon for {0}", ToString(goal[i].Type)));
        }
        // A goal must ask for at least 1, while a reward further down may be 0.
        CheckRange(goal[i].Count, 1, Validator::MaxGoalCount, scope, goalWhere[i] / "Count", problems);
    }
    for (std::size_t i = 0; i < level.Rewards.size(); ++i) {
        const Where reward = where / "Rewards";
        if (level.Rewards[i].CurrencyType == ConsumableCurrencyType::None)
            problems.Add(scope, reward[i] / "CurrencyType", "None is no currency");
        CheckRange(level.Rewards[i].Count, 0, Validator::MaxAmount, scope, reward[i] / "Count", problems);
    }
    // The fit test indexes the matrix by BoardSize, so it runs only when the two agree. Without
    // steps the level has been reported already.
    if (layoutSound && steps > 0 && !SomeDealtFigureFits(level, supply, content.Figures)) {
        problems.Add(scope, where / "BoardMatrix", "no figure the level deals fits the starting board");
    }
}

// --- shared assets -----------------------------------------------------------------------------

void CheckBuildings(const BuildingsConfig& buildings, Problems& problems) {
    const Scope all = Scope::Shared();
    for (std::size_t i = 0; i < buildings.Buildings.size(); ++i) {
        const auto& data = buildings.Buildings[i];
        const Where where = Where{BuildingsAsset, "Buildings"}[i];
        if (!problems.Reported(where / "BuildingType") && !IsBuilding(data.BuildingType)) {
            problems.Add(all, where / "BuildingType", fmt::format("{0} is no building", ToString(data.BuildingType)));
        }
        if (data.RecipeBook.empty()) problems.Add(all, where / "RecipeBook", "a building needs a recipe");
        for (std::size_t r = 0; r < data.RecipeBook.size(); ++r) {
            const auto& recipe = data.RecipeBook[r];
            const Where at = where / "RecipeBook";
            // The guard leaves a value the walk has already reported alone, so the land test
            // speaks only about named types.
            if (!problems.Reported(at[r] / "SourceReliefType") && !IsLand(recipe.SourceReliefType)) {
                problems.Add(all, at[r] / "SourceReliefType",
                             fmt::format("{0} is no land", ToString(recipe.SourceReliefType)));
            }
            // Zero is refused here, which CheckRange with its closed ends cannot express. Testing
            // the valid interval and negating it also catches NaN, which a pair of `<=` and `>`
            // tests would let through.
            if (!(recipe.ExchangeRate > 0.0f && recipe.ExchangeRate <= Validator::MaxExchangeRate)) {
                problems.Add(all, at[r] / "ExchangeRate",
                             fmt::format("{0} lies outside (0, {1}]", recipe.ExchangeRate, Validator::MaxExchangeRate));
            }
        }
        // A reach of 0 is valid, so a building may leave out a direction.
        CheckRange(data.AffectedRangeHorizontal, 0, Validator::MaxReach, all, where / "AffectedRangeHorizontal", problems);
        CheckRange(data.AffectedRangeVertical, 0, Validator::MaxReach, all, where / "AffectedRangeVertical", problems);
        CheckRange(data.AffectedRangeDiagonal, 0, Validator::MaxReach, all, where / "AffectedRangeDiagonal", problems);
    }
}

void CheckReliefs(const ReliefsConfig& reliefs, Problems& problems) {
    const Where where{ReliefsAsset, "ReliefMeshesData"};
    for (const auto land : {ReliefType::Plain, ReliefType::Forest, ReliefType::Mountains, ReliefType::River}) {
        // Only the first entry for a land type is examined. If it lacks meshes, a complete second
        // entry further down does not make up for it.
        const auto found = std::find_if(reliefs.ReliefMeshesData.begin(), reliefs.ReliefMeshesData.end(),
                                        [land](const ReliefMeshData& data) { return data.ReliefType == land; });
        if (found == reliefs.ReliefMeshesData.end()) {
            problems.Add(Scope::Shared(), where, fmt::format("there are no meshes for {0}", ToString(land)));
        } else if (found->BoxMeshes.empty() || found->ReliefMeshes.empty()) {
            problems.Add(Scope::Shared(), where, fmt::format("{0} needs box meshes and relief meshes", ToString(land)));
        }
    }
}

void CheckQueue(const QueueConfig& queue, Problems& problems) {
    const Scope all = Scope::Shared();
    // The path is empty because these fields sit at the top of the asset; `/` then adds the member
    // name without a dot.
    const Where where{QueueAsset, ""};
    CheckRange(queue.MaxQueueSize, 1, Validator::MaxTraySlots, all, where / "MaxQueueSize", problems);
    // Open at 0 for the same reason as the exchange rate, so a queued figure cannot shrink to
    // nothing.
    if (!(queue.QueueFigureScale > 0.0f && queue.QueueFigureScale <= Validator::MaxScale)) {
        problems.Add(all, where / "QueueFigureScale",
                     fmt::format("{0} lies outside (0, {1}]", queue.QueueFigureScale, Validator::MaxScale));
    }
    CheckSeconds(queue.AppearAnimationDuration, all, where / "AppearAnimationDuration", problems);
}

void CheckTurn(const CoreGameContent& content, Problems& problems) {
    const Scope all = Scope::Shared();
    const auto& combo = content.LinesCombo;
    const Where comboWhere{LinesComboAsset, ""};
    if (combo.RewardCurrencyType == ConsumableCurrencyType::None) {
        problems.Add(all, comboWhere / "RewardCurrencyType", "the line reward needs a currency");
    }
    CheckRange(combo.BaseRewardAmount, 0, Validator::MaxAmount, all, comboWhere / "BaseRewardAmount", problems);
    for (std::size_t i = 0; i < combo.RewardMultipliers.size(); ++i) {
        const Where at = (comboWhere / "RewardMultipliers")[i];
        CheckRange(combo.RewardMultipliers[i].LinesCount, 1, Validator::MaxLinesCount, all, at / "LinesCount", problems);
        // A multiplier of 0 is allowed, but a line count in the same entry starts at 1.
        CheckRange(combo.RewardMultipliers[i].Multiplier, 0.0f, Validator::MaxMultiplier, all, at / "Multiplier",
                   problems);
    }
    if (combo.SingleLineHintTextId.empty() || combo.MultiLineHintTextId.empty()) {
        // Placed on the asset itself because it concerns two fields at once, so the message reads
        // "CoreGame/LinesComboConfig.json: both hint texts need a localization key".
        problems.Add(all, Where{LinesComboAsset, ""}, "both hint texts need a localization key");
    }
    CheckSeconds(combo.ScaleDuration, all, comboWhere / "ScaleDuration", problems);
    CheckSeconds(combo.VerticalMoveDuration, all, comboWhere / "VerticalMoveDuration", problems);

    const auto& collect = content.CollectBlockInBuilding;
    const Where collectWhere{CollectAsset, ""};
    CheckSeconds(collect.JumpDuration, all, collectWhere / "JumpDuration", problems);
    CheckSeconds(collect.MoveDuration, all, collectWhere / "MoveDuration", problems);
    // Zero is accepted on each axis, unlike the scale of queued figures, so a collected block may
    // shrink away completely.
    CheckRange(collect.TargetScale.x, 0.0f, Validator::MaxScale, all, collectWhere / "TargetScale" / "x", problems);
    CheckRange(collect.TargetScale.y, 0.0f, Validator::MaxScale, all, collectWhere / "TargetScale" / "y", problems);
    CheckRange(collect.TargetScale.z, 0.0f, Validator::MaxScale, all, collectWhere / "TargetScale" / "z", problems);

    const auto& burning = content.BurningCells;
    const Where burningWhere{BurningAsset, ""};
    CheckSeconds(burning.BurningJumpDuration, all, burningWhere / "BurningJumpDuration", problems);
    CheckSeconds(burning.BurningRotateDuration, all, burningWhere / "BurningRotateDuration", problems);
    CheckSeconds(burning.BurningScaleDownDuration, all, burningWhere / "BurningScaleDownDuration", problems);
    CheckSeconds(burning.BurningDelayPerBlock, all, burningWhere / "BurningDelayPerBlock", problems);

    const auto& parachute = content.ParachuteView;
    const Where parachuteWhere{ParachuteAsset, ""};
    if (parachute.BuildingFlyAwayDirections.empty()) {
        problems.Add(all, parachuteWhere / "BuildingFlyAwayDirections", "a flight needs at least one direction");
    }
    for (std::size_t i = 0; i < parachute.BuildingFlyAwayDirections.size(); ++i) {
        const Vec2 d = parachute.BuildingFlyAwayDirections[i];
        // Only the pair (0, 0) is refused, as it points nowhere; (0, 1) is fine. NaN is unequal to
        // 0 and passes here, which leaves it to the value walk.
        if (d.x == 0.0f && d.y == 0.0f) {
            problems.Add(all, (parachuteWhere / "BuildingFlyAwayDirections")[i], "a direction cannot be (0, 0)");
        }
    }
    CheckSeconds(parachute.BuildingGoUpDuration, all, parachuteWhere / "BuildingGoUpDuration", problems);
    CheckSeconds(parachute.BuildingFlyAwayDuration, all, parachuteWhere / "BuildingFlyAwayDuration", problems);

    CheckSeconds(content.UIGameCore.DelayBeforOpenWinScreen, all, Where{UIGameCoreAsset, "DelayBeforOpenWinScreen"},
                 problems);
}

// Has to run before the checks of the shared assets. They add to the same collector, and some ask
// it whether a field was reported.
void CheckSharedValues(const CoreGameContent& content, Problems& problems) {
    const Scope all = Scope::Shared();
    problems.CheckValues(content.Figures, all, {FiguresAsset, ""});
    problems.CheckValues(content.Buildings, all, {BuildingsAsset, ""});
    problems.CheckValues(content.Reliefs, all, {ReliefsAsset, ""});
    problems.CheckValues(content.Queue, all, {QueueAsset, ""});
    problems.CheckValues(content.UIGameCore, all, {UIGameCoreAsset, ""});
    problems.CheckValues(content.ResourcesViews, all, {ResourcesViewsAsset, ""});
    problems.CheckValues(content.LinesCombo, all, {LinesComboAsset, ""});
    problems.CheckValues(content.CollectBlockInBuilding, all, {CollectAsset, ""});
    problems.CheckValues(content.BurningCells, all, {BurningAsset, ""});
    problems.CheckValues(content.ParachuteView, all, {ParachuteAsset, ""});
    // The level config is walked field by field, not as a whole: walking it whole would enter the
    // levels and blame their faults on all of them. CheckLevel walks each level under its own
    // scope.
    problems.CheckValues(content.Levels.TutorialContextPrefab, all, {LevelsAsset, "TutorialContextPrefab"});
    problems.CheckValues(content.Levels.LoseRewardSavePercent, all, {LevelsAsset, "LoseRewardSavePercent"});
}

}  // namespace

// --- Validate ----------------------------------------------------------------------------------

std::vector<Validator::Problem> CoreGameContentValidator::Validate(const CoreGameContent& content,
                                                                   const std::set<std::size_t>& skippedLevels) {
    std::vector<Problem> found;
    Problems problems(found);
    CheckSharedValues(content, problems);
    CheckFigures(content.Figures, problems);
    CheckBuildings(content.Buildings, problems);
    CheckReliefs(content.Reliefs, problems);
    CheckQueue(content.Queue, problems);
    CheckTurn(content, problems);
    const auto& levels = content.Levels;
    if (levels.Levels.empty()) problems.Add(Scope::Shared(), {LevelsAsset, "Levels"}, "there is no level");
    // A fraction from 0 to 1, both included.
    CheckRange(levels.LoseRewardSavePercent, 0.0f, 1.0f, Scope::Shared(), {LevelsAsset, "LoseRewardSavePercent"},
               problems);

    // Each step collection is checked once; its problems make every level that deals it unplayable.
    std::map<const BoardStepsCollectionConfig*, Scope> users;
    // Remembers collections in the order the levels first use them. The map is sorted by pointer,
    // which can differ from run to run, so looping over it would shuffle the messages.
    std::vector<const BoardStepsCollectionConfig*> order;
    for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
        if (skippedLevels.count(i) != 0) continue;
        const auto& level = levels.Levels[i];
        for (const auto* list : {&level.BoardStepsCollections, &level.ReviveSteps}) {
            for (const auto& collection : *list) {
                // try_emplace leaves an existing entry as it is, so levels 0 and 2 sharing a
                // collection end with one scope holding {0, 2}. The scope starts with AllLevels
                // false, overriding the default, so that only the levels inserted here are
                // affected.
                auto [user, added] = users.try_emplace(collection.get(), Scope{false, {}});
                if (added) order.push_back(collection.get());
                user->second.Levels.insert(i);
            }
        }
    }
    for (const auto* collection : order) {
        // The scopes are complete by now. Add copies the scope into the problem, so a level
        // joining after a check would be missing from it; this is why gathering and checking are
        // two loops.
        const Scope& scope = users[collection];
        const Where where{CollectionAsset(*collection), ""};
        // As with the shared assets, the walk goes before CheckStep, which asks whether a field
        // was reported.
        problems.CheckValues(*collection, scope, where);
        for (std::size_t s = 0; s < collection->Steps.size(); ++s) {
            CheckStep(collection->Steps[s], scope, (where / "Steps")[s], content, problems);
        }
    }
    for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
        // Skipped levels keep their index and are only passed over, so the indexes in messages and
        // scopes still match the level list.
        if (skippedLevels.count(i) == 0) CheckLevel(levels.Levels[i], i, content, problems);
    }
    return found;
}

}  // namespace landrix
