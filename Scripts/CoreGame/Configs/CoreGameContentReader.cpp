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

using Collections = LevelData::StepsCollections;
using Library = std::map<std::string, std::shared_ptr<const BoardStepsCollectionConfig>, std::less<>>;

std::string BoardStepsKey(std::string_view name) {
    return fmt::format("CoreGame/BoardSteps/{0}.json", name);
}

// Populates `target` from the asset; unknown members are errors, so a misspelt field does not pass
// for a default.
template <class T>
bool ReadAsset(const AssetCatalog& catalog, const std::string& key, T& target,
               std::vector<std::string>& errors) {
    const auto text = catalog.ReadText(key);
    if (!text) {
        errors.push_back(fmt::format("{0}: the asset is missing", key));
        return false;
    }
    const auto report = Json::PopulateFromText(target, *text, JsonReadOptions{.Strict = true});
    for (const auto& error : report.Errors()) errors.push_back(fmt::format("{0}: {1}", key, error.what()));
    return true;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Replaces each named reference by the collection of that name, read on first use. A name that
// names no collection stays an empty collection of that name.
void Link(Collections& references, const std::string& path, const AssetCatalog& catalog, Library& library,
          std::vector<std::string>& errors) {
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string name = references[i] ? references[i]->Name : std::string();
        const auto where = fmt::format("{0}[{1}]", path, i);
        auto found = library.find(name);
        if (found == library.end()) {
            if (!IsPlainName(name)) {
                errors.push_back(
                    fmt::format("CoreGame/LevelsConfig.json: {0}: \"{1}\" is no step collection name "
                                "(letters, digits, _ and -)",
                                where, name));
                continue;
            }
            auto collection = std::make_shared<BoardStepsCollectionConfig>();
            const auto key = BoardStepsKey(name);
            if (!catalog.ReadText(key)) {
                errors.push_back(fmt::format(
                    "CoreGame/LevelsConfig.json: {0}: no step collection \"{1}\" ({2})", where, name, key));
                continue;
            }
            ReadAsset(catalog, key, *collection, errors);
            collection->Name = name;
            found = library.emplace(name, std::move(collection)).first;
        }
        references[i] = found->second;
    }
}

}  // namespace

CoreGameContent CoreGameContentReader::Load(const AssetCatalog& catalog, std::vector<std::string>& errors) {
    RegisterCoreGameTypes();
    const auto firstError = errors.size();
    CoreGameContent content;
    if (ReadAsset(catalog, "CoreGame/FiguresConfig.json", content.Figures, errors)) {
        for (auto& figure : content.Figures.Figures) figure.Prefab.FigureType = figure.FigureType;
    }
    ReadAsset(catalog, "CoreGame/BuildingsConfig.json", content.Buildings, errors);
    ReadAsset(catalog, "CoreGame/ReliefsConfig.json", content.Reliefs, errors);
    ReadAsset(catalog, "CoreGame/QueueConfig.json", content.Queue, errors);
    ReadAsset(catalog, "CoreGame/UIGameCoreConfig.json", content.UIGameCore, errors);
    ReadAsset(catalog, "CoreGame/LinesComboConfig.json", content.LinesCombo, errors);
    ReadAsset(catalog, "CoreGame/CollectBlockInBuildingConfig.json", content.CollectBlockInBuilding, errors);
    ReadAsset(catalog, "CoreGame/BurningCellsConfig.json", content.BurningCells, errors);
    ReadAsset(catalog, "CoreGame/ParachuteViewConfig.json", content.ParachuteView, errors);
    if (ReadAsset(catalog, "CoreGame/LevelsConfig.json", content.Levels, errors)) {
        Library library;
        for (std::size_t i = 0; i < content.Levels.Levels.size(); ++i) {
            auto& level = content.Levels.Levels[i];
            Link(level.BoardStepsCollections, fmt::format("Levels[{0}].BoardStepsCollections", i), catalog,
                 library, errors);
            Link(level.ReviveSteps, fmt::format("Levels[{0}].ReviveSteps", i), catalog, library, errors);
        }
    }
    for (auto& problem : CoreGameContentValidator::Validate(content)) errors.push_back(std::move(problem));
    for (auto i = firstError; i < errors.size(); ++i) Log::Error(errors[i]);
    return content;
}

}  // namespace landrix
