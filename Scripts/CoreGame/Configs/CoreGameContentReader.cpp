/*
 * Turns the JSON assets of a catalog into one CoreGameContent and gathers the faults as messages.
 * Load reads the shared assets, then the level list, has Link swap the named step collections for
 * loaded ones, and last hands the result to the validator. Two pieces of state run through these
 * stages: the `shared` flag, which drops when a fault concerns all levels, and the set of broken
 * level indexes, which grows on the way and keeps later stages off those levels. Linking has to
 * come before validation, because the validator follows the collection pointers.
 */
#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "Scripts/CoreGame/Configs/CoreGameContentValidator.h"
#include "Scripts/CoreGame/Configs/CoreGameTypes.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

constexpr const char* LevelsKey = "CoreGame/LevelsConfig.json";

using Collections = LevelData::StepsCollections;

// The step collections read so far by name; null for a name whose asset is missing or broken.
using Library = std::map<std::string, std::shared_ptr<const BoardStepsCollectionConfig>, std::less<>>;

std::string BoardStepsKey(std::string_view name) {
    return fmt::format("CoreGame/BoardSteps/{0}.json", name);
}

// Joins prefix and error path with a dot only when both are present: prefix "Levels[3]" and path
// "Goal" give "CoreGame/LevelsConfig.json: Levels[3].Goal: " and the reason. With neither, the
// message names the asset alone.
std::string ErrorText(const std::string& key, const std::string& prefix, const JsonError& error) {
    const std::string path = error.Path().empty() ? prefix : (prefix.empty() ? error.Path() : prefix + "." + error.Path());
    if (path.empty()) return fmt::format("{0}: {1}", key, error.Reason());
    return fmt::format("{0}: {1}: {2}", key, path, error.Reason());
}

// Unknown members are errors, so a misspelt field does not pass for a default.
constexpr JsonReadOptions Strict{.Strict = true};

// Populates `target` from the asset; whether it read without error.
template <class T>
bool ReadAsset(const AssetCatalog& catalog, const std::string& key, T& target, std::vector<std::string>& errors) {
    const auto text = catalog.ReadText(key);
    if (!text) {
        errors.push_back(fmt::format("{0}: the asset is missing", key));
        return false;
    }
    const auto report = Json::PopulateFromText(target, *text, Strict);
    for (const auto& error : report.Errors()) errors.push_back(ErrorText(key, "", error));
    return report.Ok();
}

// The name becomes part of an asset key, so dots and slashes are refused along with the empty
// name. The parameter is unsigned char because std::isalnum is undefined for negative char values.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Replaces each named reference by the collection of that name, read on first use; whether every
// one read whole. A reference that cannot be read stays an empty collection of that name, and its
// problem is reported where it is first named.
bool Link(Collections& references, const std::string& path, const AssetCatalog& catalog, Library& library,
          std::vector<std::string>& errors) {
    bool whole = true;
    for (std::size_t i = 0; i < references.size(); ++i) {
        // A null reference counts as the empty name, which IsPlainName refuses, so it ends as a
        // message instead of a null dereference.
        const std::string name = references[i] ? references[i]->Name : std::string();
        const auto where = fmt::format("{0}[{1}]", path, i);
        auto found = library.find(name);
        if (found == library.end()) {
            // Stays null on each failing branch, and that null is stored in the library too. A
            // later reference to the same name then finds it, adds no second message, and still
            // marks its own level as not whole.
            std::shared_ptr<BoardStepsCollectionConfig> collection;
            const auto key = BoardStepsKey(name);
            if (!IsPlainName(name)) {
                errors.push_back(fmt::format("{0}: {1}: \"{2}\" is no step collection name (letters, digits, _ and -)",
                                             LevelsKey, where, name));
            } else if (!catalog.ReadText(key)) {
                // Tested here although ReadAsset would also notice a missing asset, because only
                // here is it known which level entry named the collection.
                errors.push_back(fmt::format("{0}: {1}: no step collection \"{2}\" ({3})", LevelsKey, where, name, key));
            } else {
                collection = std::make_shared<BoardStepsCollectionConfig>();
                if (!ReadAsset(catalog, key, *collection, errors)) collection.reset();
            }
            // Set after the read, so the name agrees with the key the collection was loaded under.
            // The validator builds the asset name in its messages from it.
            if (collection) collection->Name = name;
            found = library.emplace(name, std::move(collection)).first;
        }
        if (found->second) {
            // Levels that name the same collection share one object. The validator relies on this
            // when it recognises a collection by its pointer.
            references[i] = found->second;
        } else {
            whole = false;
        }
    }
    return whole;
}

// Reads the level list one level at a time, so a fault in one level leaves the others whole. Puts
// the levels that did not read whole into `brokenLevels`; whether the rest of the asset read.
bool ReadLevels(const AssetCatalog& catalog, LevelsConfig& levels, std::set<std::size_t>& brokenLevels,
                std::vector<std::string>& errors) {
    const auto text = catalog.ReadText(LevelsKey);
    if (!text) {
        errors.push_back(fmt::format("{0}: the asset is missing", LevelsKey));
        return false;
    }
    JsonValue json;
    try {
        json = Json::Parse(*text);
    } catch (const JsonError& error) {
        errors.push_back(ErrorText(LevelsKey, "", error));
        return false;
    }
    JsonValue list;
    if (json.is_object() && json.contains("Levels")) {
        // The list is taken out before the strict read below, so that read covers only the asset's
        // own fields and a fault inside a level cannot count against them.
        list = std::move(json["Levels"]);
        json.erase("Levels");
    }
    const auto own = Json::Populate(levels, json, Strict);
    for (const auto& error : own.Errors()) errors.push_back(ErrorText(LevelsKey, "", error));
    const bool whole = own.Ok();
    if (list.is_null()) return whole;
    if (!list.is_array()) {
        errors.push_back(fmt::format("{0}: Levels: expected a list of levels", LevelsKey));
        return false;
    }
    // Sized before the loop so that a level keeps its position in the file even when one before it
    // fails; the indexes in `brokenLevels` are these positions.
    levels.Levels.assign(list.size(), LevelData{});
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto report = Json::Populate(levels.Levels[i], list[i], Strict);
        for (const auto& error : report.Errors()) errors.push_back(ErrorText(LevelsKey, fmt::format("Levels[{0}]", i), error));
        if (!report.Ok()) brokenLevels.insert(i);
    }
    return whole;
}

}  // namespace

CoreGameContent CoreGameContentReader::Load(const AssetCatalog& catalog, std::vector<std::string>& errors) {
    RegisterCoreGameTypes();
    // The caller's vector may already hold messages; only those added from here on are logged at
    // the end.
    const auto firstError = errors.size();
    CoreGameContent content;
    bool shared = true;
    if (ReadAsset(catalog, "CoreGame/FiguresConfig.json", content.Figures, errors)) {
        for (auto& figure : content.Figures.Figures) figure.Prefab.FigureType = figure.FigureType;
    } else {
        shared = false;
    }
    // `&=` evaluates its right side even when `shared` is already false, so one broken asset does
    // not keep the following ones from being read and reported.
    shared &= ReadAsset(catalog, "CoreGame/BuildingsConfig.json", content.Buildings, errors);
    shared &= ReadAsset(catalog, "CoreGame/ReliefsConfig.json", content.Reliefs, errors);
    shared &= ReadAsset(catalog, "CoreGame/QueueConfig.json", content.Queue, errors);
    shared &= ReadAsset(catalog, "CoreGame/UIGameCoreConfig.json", content.UIGameCore, errors);
    shared &= ReadAsset(catalog, "CoreGame/ResourcesViewsConfig.json", content.ResourcesViews, errors);
    shared &= ReadAsset(catalog, "CoreGame/LinesComboConfig.json", content.LinesCombo, errors);
    shared &= ReadAsset(catalog, "CoreGame/CollectBlockInBuildingConfig.json", content.CollectBlockInBuilding, errors);
    shared &= ReadAsset(catalog, "CoreGame/BurningCellsConfig.json", content.BurningCells, errors);
    shared &= ReadAsset(catalog, "CoreGame/ParachuteViewConfig.json", content.ParachuteView, errors);
    std::set<std::size_t> broken;
    shared &= ReadLevels(catalog, content.Levels, broken, errors);

    Library library;
    for (std::size_t i = 0; i < content.Levels.Levels.size(); ++i) {
        if (broken.count(i) != 0) continue;
        auto& level = content.Levels.Levels[i];
        // Both lists are linked before the results are combined, so a fault in the play steps does
        // not hide one in the revive steps.
        const bool steps =
            Link(level.BoardStepsCollections, fmt::format("Levels[{0}].BoardStepsCollections", i), catalog, library, errors);
        const bool revive = Link(level.ReviveSteps, fmt::format("Levels[{0}].ReviveSteps", i), catalog, library, errors);
        if (!steps || !revive) broken.insert(i);
    }
    // Validate has finished with `broken` before the loop body starts adding to it.
    for (auto& problem : CoreGameContentValidator::Validate(content, broken)) {
        errors.push_back(std::move(problem.Message));
        if (problem.AllLevels) {
            shared = false;
        } else {
            broken.insert(problem.Levels.begin(), problem.Levels.end());
        }
    }
    // Runs after the level count is known and the validator has had its say, since either source
    // can clear `shared`. With an empty level list nothing is inserted, and IsLevelPlayable
    // refuses by index instead.
    if (!shared) {
        for (std::size_t i = 0; i < content.Levels.Levels.size(); ++i) broken.insert(i);
    }
    content.BrokenLevels = std::move(broken);
    for (auto i = firstError; i < errors.size(); ++i) Log::Error(errors[i]);
    return content;
}

}  // namespace landrix
