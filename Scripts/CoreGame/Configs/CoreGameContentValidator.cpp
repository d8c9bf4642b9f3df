#include "Scripts/CoreGame/Configs/CoreGameContentValidator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace landrix {
namespace {

class Problems {
public:
    explicit Problems(std::vector<std::string>& messages) : _messages(messages) {}
    void Add(std::string_view where, std::string_view what) {
        _messages.push_back(fmt::format("{0}: {1}", where, what));
    }

private:
    std::vector<std::string>& _messages;
};

template <class Entry>
long long TotalWeight(const std::vector<Entry>& entries) {
    long long total = 0;
    for (const auto& entry : entries) total += entry.Weight;
    return total;
}

// What the weighted choice refuses: an empty list, a negative weight, a total of 0.
template <class Entry>
bool CheckWeights(const std::vector<Entry>& entries, const std::string& path, Problems& problems) {
    if (entries.empty()) {
        problems.Add(path, "the list is empty");
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Weight < 0) {
            problems.Add(fmt::format("{0}[{1}].Weight", path, i), "a weight cannot be negative");
            return false;
        }
    }
    if (TotalWeight(entries) == 0) {
        problems.Add(path, "the total weight is 0");
        return false;
    }
    return true;
}

void CheckShapes(const std::vector<FiguresInStep>& figures, const std::string& path,
                 const CoreGameContent& content, Problems& problems) {
    if (!CheckWeights(figures, path, problems)) return;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const auto& entry = figures[i];
        const auto entryPath = fmt::format("{0}[{1}]", path, i);
        if (content.Figures.GetFigureData(entry.Figure) == nullptr) {
            problems.Add(entryPath + ".Figure",
                         fmt::format("FiguresConfig has no figure {0}", ToString(entry.Figure)));
        }
        if (entry.RotationSettings.empty()) continue;
        const auto rotationsPath = entryPath + ".RotationSettings";
        if (!CheckWeights(entry.RotationSettings, rotationsPath, problems)) continue;
        for (std::size_t r = 0; r < entry.RotationSettings.size(); ++r) {
            if (std::fmod(entry.RotationSettings[r].Angle, 90.0f) != 0.0f) {
                problems.Add(fmt::format("{0}[{1}].Angle", rotationsPath, r),
                             "figures turn by quarter turns (multiples of 90)");
            }
        }
    }
}

void CheckStep(const BoardStep& step, const std::string& path, const CoreGameContent& content,
               Problems& problems) {
    if (step.IsBuildingStep()) {
        if (CheckWeights(step.Buildings, path + ".Buildings", problems)) {
            for (std::size_t i = 0; i < step.Buildings.size(); ++i) {
                const auto relief = step.Buildings[i].ReliefType;
                const auto where = fmt::format("{0}.Buildings[{1}].ReliefType", path, i);
                if (!IsBuilding(relief)) {
                    problems.Add(where, fmt::format("{0} is no building", ToString(relief)));
                } else if (content.Buildings.GetBuildingData(relief) == nullptr) {
                    problems.Add(where, fmt::format("BuildingsConfig has no building {0}", ToString(relief)));
                }
            }
        }
        CheckShapes(step.FiguresForBuildings, path + ".FiguresForBuildings", content, problems);
        return;
    }
    CheckShapes(step.Figures, path + ".Figures", content, problems);
    if (CheckWeights(step.Reliefs, path + ".Reliefs", problems)) {
        for (std::size_t i = 0; i < step.Reliefs.size(); ++i) {
            const auto relief = step.Reliefs[i].Relief;
            if (!IsLand(relief)) {
                problems.Add(fmt::format("{0}.Reliefs[{1}].Relief", path, i),
                             fmt::format("{0} is no land", ToString(relief)));
            }
        }
    }
}

// The collections of one list of a level; returns their step count. A collection's steps are
// checked where it is first used, so a collection shared by many levels is reported once.
std::size_t CheckCollections(const LevelData::StepsCollections& collections, const std::string& path,
                             const CoreGameContent& content,
                             std::set<const BoardStepsCollectionConfig*>& checked, Problems& problems) {
    std::size_t steps = 0;
    for (std::size_t c = 0; c < collections.size(); ++c) {
        const auto& collection = *collections[c];
        steps += collection.Steps.size();
        if (!checked.insert(&collection).second) continue;
        const auto collectionPath = fmt::format("{0}[{1}] \"{2}\"", path, c, collection.Name);
        for (std::size_t s = 0; s < collection.Steps.size(); ++s) {
            CheckStep(collection.Steps[s], fmt::format("{0}.Steps[{1}]", collectionPath, s), content,
                      problems);
        }
    }
    return steps;
}

void CheckLevel(const LevelData& level, const std::string& path, const CoreGameContent& content,
                std::set<const BoardStepsCollectionConfig*>& checked, Problems& problems) {
    const Vec2Int size = level.BoardSize;
    if (size.x <= 0 || size.y <= 0) {
        problems.Add(path + ".BoardSize", fmt::format("({0}, {1}) is no board size", size.x, size.y));
    } else if (level.BoardMatrix.size() !=
               static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
        problems.Add(path + ".BoardMatrix",
                     fmt::format("the layout has {0} cells, BoardSize ({1}, {2}) needs {3}",
                                 level.BoardMatrix.size(), size.x, size.y, size.x * size.y));
    }
    std::set<ReliefType> missingBuildings;
    for (const auto relief : level.BoardMatrix) {
        if (IsBuilding(relief) && content.Buildings.GetBuildingData(relief) == nullptr)
            missingBuildings.insert(relief);
    }
    for (const auto relief : missingBuildings) {
        problems.Add(path + ".BoardMatrix",
                     fmt::format("BuildingsConfig has no building {0}", ToString(relief)));
    }

    if (CheckCollections(level.BoardStepsCollections, path + ".BoardStepsCollections", content, checked,
                         problems) == 0) {
        problems.Add(path + ".BoardStepsCollections", "there is no step, so no figure to play");
    }
    const auto reviveSteps =
        CheckCollections(level.ReviveSteps, path + ".ReviveSteps", content, checked, problems);
    if (level.ReviveAttemptsCount < 0) problems.Add(path + ".ReviveAttemptsCount", "cannot be negative");
    if (level.FreeReviveAttemptsCount < 0)
        problems.Add(path + ".FreeReviveAttemptsCount", "cannot be negative");
    if (level.ReviveAttemptsCount > 0 && reviveSteps == 0) {
        problems.Add(path + ".ReviveSteps", fmt::format("{0} revive(s) allowed but there is no revive step",
                                                        level.ReviveAttemptsCount));
    }
    if (level.RevivePriceCurrencyAmount < 0)
        problems.Add(path + ".RevivePriceCurrencyAmount", "cannot be negative");

    const auto& goal = level.Goal.ResourceToCollect;
    if (goal.empty())
        problems.Add(path + ".Goal.ResourceToCollect", "the goal asks for nothing, so it is never met");
    std::set<ResourceType> seen;
    for (std::size_t i = 0; i < goal.size(); ++i) {
        const auto where = fmt::format("{0}.Goal.ResourceToCollect[{1}]", path, i);
        if (goal[i].Type == ResourceType::None) problems.Add(where + ".Type", "None is no resource");
        if (!seen.insert(goal[i].Type).second) {
            problems.Add(where + ".Type", fmt::format("{0} is asked for twice", ToString(goal[i].Type)));
        }
        if (goal[i].Count <= 0) problems.Add(where + ".Count", "must be above 0");
    }
    for (std::size_t i = 0; i < level.Rewards.size(); ++i) {
        const auto where = fmt::format("{0}.Rewards[{1}]", path, i);
        if (level.Rewards[i].CurrencyType == ConsumableCurrencyType::None)
            problems.Add(where + ".CurrencyType", "None is no currency");
        if (level.Rewards[i].Count < 0) problems.Add(where + ".Count", "cannot be negative");
    }
}

void CheckFigures(const FiguresConfig& figures, Problems& problems) {
    if (figures.GetFigureData(FigureType::SingleBlock) == nullptr) {
        problems.Add("FiguresConfig.Figures", "there is no SingleBlock figure to build starting boards with");
    }
    std::set<FigureType> seen;
    for (std::size_t i = 0; i < figures.Figures.size(); ++i) {
        const auto& data = figures.Figures[i];
        const auto where = fmt::format("FiguresConfig.Figures[{0}]", i);
        if (data.FigureType == FigureType::None) problems.Add(where + ".FigureType", "None is no figure");
        if (!seen.insert(data.FigureType).second) {
            problems.Add(where + ".FigureType",
                         fmt::format("a second {0} is never used", ToString(data.FigureType)));
        }
        if (data.Prefab.Blocks.empty() || data.Prefab.Blocks.size() > 4) {
            problems.Add(where + ".Blocks",
                         fmt::format("a figure has 1 to 4 blocks, not {0}", data.Prefab.Blocks.size()));
        }
    }
}

void CheckBuildings(const BuildingsConfig& buildings, Problems& problems) {
    for (std::size_t i = 0; i < buildings.Buildings.size(); ++i) {
        const auto& data = buildings.Buildings[i];
        const auto where = fmt::format("BuildingsConfig.Buildings[{0}]", i);
        if (!IsBuilding(data.BuildingType)) {
            problems.Add(where + ".BuildingType",
                         fmt::format("{0} is no building", ToString(data.BuildingType)));
        }
        if (data.RecipeBook.empty()) problems.Add(where + ".RecipeBook", "a building needs a recipe");
        for (std::size_t r = 0; r < data.RecipeBook.size(); ++r) {
            if (!IsLand(data.RecipeBook[r].SourceReliefType)) {
                problems.Add(fmt::format("{0}.RecipeBook[{1}].SourceReliefType", where, r),
                             fmt::format("{0} is no land", ToString(data.RecipeBook[r].SourceReliefType)));
            }
        }
        if (data.AffectedRangeHorizontal < 0 || data.AffectedRangeVertical < 0 ||
            data.AffectedRangeDiagonal < 0) {
            problems.Add(where, "a reach cannot be negative");
        }
    }
}

void CheckReliefs(const ReliefsConfig& reliefs, Problems& problems) {
    for (const auto land :
         {ReliefType::Plain, ReliefType::Forest, ReliefType::Mountains, ReliefType::River}) {
        const auto found =
            std::find_if(reliefs.ReliefMeshesData.begin(), reliefs.ReliefMeshesData.end(),
                         [land](const ReliefMeshData& data) { return data.ReliefType == land; });
        if (found == reliefs.ReliefMeshesData.end()) {
            problems.Add("ReliefsConfig.ReliefMeshesData",
                         fmt::format("there are no meshes for {0}", ToString(land)));
        } else if (found->BoxMeshes.empty() || found->ReliefMeshes.empty()) {
            problems.Add("ReliefsConfig.ReliefMeshesData",
                         fmt::format("{0} needs box meshes and relief meshes", ToString(land)));
        }
    }
}

void CheckQueue(const QueueConfig& queue, Problems& problems) {
    if (queue.MaxQueueSize < 1) problems.Add("QueueConfig.MaxQueueSize", "the tray needs at least one slot");
    if (queue.QueueFigureScale <= 0.0f) problems.Add("QueueConfig.QueueFigureScale", "must be above 0");
    if (queue.AppearAnimationDuration < 0.0f)
        problems.Add("QueueConfig.AppearAnimationDuration", "cannot be negative");
}

void CheckDurations(const std::string& asset, std::initializer_list<std::pair<const char*, float>> durations,
                    Problems& problems) {
    for (const auto& [name, seconds] : durations) {
        if (seconds < 0.0f) problems.Add(asset + "." + name, "cannot be negative");
    }
}

void CheckTurn(const CoreGameContent& content, Problems& problems) {
    const auto& combo = content.LinesCombo;
    if (combo.RewardCurrencyType == ConsumableCurrencyType::None) {
        problems.Add("LinesComboConfig.RewardCurrencyType", "the line reward needs a currency");
    }
    if (combo.BaseRewardAmount < 0) problems.Add("LinesComboConfig.BaseRewardAmount", "cannot be negative");
    for (std::size_t i = 0; i < combo.RewardMultipliers.size(); ++i) {
        if (combo.RewardMultipliers[i].Multiplier < 0.0f) {
            problems.Add(fmt::format("LinesComboConfig.RewardMultipliers[{0}].Multiplier", i), "cannot be negative");
        }
    }
    if (combo.SingleLineHintTextId.empty() || combo.MultiLineHintTextId.empty()) {
        problems.Add("LinesComboConfig", "both hint texts need a localization key");
    }
    CheckDurations("LinesComboConfig", {{"ScaleDuration", combo.ScaleDuration},
                                        {"VerticalMoveDuration", combo.VerticalMoveDuration}}, problems);
    const auto& collect = content.CollectBlockInBuilding;
    CheckDurations("CollectBlockInBuildingConfig",
                   {{"JumpDuration", collect.JumpDuration}, {"MoveDuration", collect.MoveDuration}}, problems);
    const auto& burning = content.BurningCells;
    CheckDurations("BurningCellsConfig",
                   {{"BurningJumpDuration", burning.BurningJumpDuration},
                    {"BurningRotateDuration", burning.BurningRotateDuration},
                    {"BurningScaleDownDuration", burning.BurningScaleDownDuration},
                    {"BurningDelayPerBlock", burning.BurningDelayPerBlock}},
                   problems);
    const auto& parachute = content.ParachuteView;
    if (parachute.BuildingFlyAwayDirections.empty()) {
        problems.Add("ParachuteViewConfig.BuildingFlyAwayDirections", "a flight needs at least one direction");
    }
    CheckDurations("ParachuteViewConfig",
                   {{"BuildingGoUpDuration", parachute.BuildingGoUpDuration},
                    {"BuildingFlyAwayDuration", parachute.BuildingFlyAwayDuration}},
                   problems);
}

}  // namespace

std::vector<std::string> CoreGameContentValidator::Validate(const CoreGameContent& content) {
    std::vector<std::string> messages;
    Problems problems(messages);
    CheckFigures(content.Figures, problems);
    CheckBuildings(content.Buildings, problems);
    CheckReliefs(content.Reliefs, problems);
    CheckQueue(content.Queue, problems);
    CheckTurn(content, problems);
    const auto& levels = content.Levels;
    if (levels.Levels.empty()) problems.Add("LevelsConfig.Levels", "there is no level");
    if (levels.LoseRewardSavePercent < 0.0f || levels.LoseRewardSavePercent > 1.0f) {
        problems.Add("LevelsConfig.LoseRewardSavePercent", "must lie between 0 and 1");
    }
    std::set<const BoardStepsCollectionConfig*> checked;
    for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
        CheckLevel(levels.Levels[i], fmt::format("Levels[{0}]", i), content, checked, problems);
    }
    return messages;
}

}  // namespace landrix
