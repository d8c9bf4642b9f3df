/*
 * Turns the maps asset into MapsContent and gathers what is wrong with it as text in the caller's
 * list. Load describes the types, reads the asset, parses it strictly and then passes each map to
 * Validate. Validate keeps a list of its own and changes nothing else, so it can also check a
 * single map without a catalog.
 */
#include "Scripts/MainMenu/Map/MapContentReader.h"

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/json/Json.h"

namespace landrix::MapContentReader {

MapsContent Load(const AssetCatalog& catalog, std::size_t levelCount, std::vector<std::string>& errors) {
    // Has to come before the parse below, which relies on these descriptions.
    RegisterMapContentTypes();
    const auto text = catalog.ReadText(Key);
    if (!text) {
        errors.push_back(fmt::format("{0}: the asset is missing", Key));
        return {};
    }
    MapsContent read;
    const auto report = Json::PopulateFromText(read, *text, JsonReadOptions{.Strict = true});
    if (!report.Ok()) {
        // An error without a path gets the shorter form, so no empty middle part shows up in the
        // message.
        for (const auto& error : report.Errors()) {
            errors.push_back(error.Path().empty() ? fmt::format("{0}: {1}", Key, error.Reason())
                                                  : fmt::format("{0}: {1}: {2}", Key, error.Path(), error.Reason()));
        }
        // Drops `read`, which the failed parse may have filled in part.
        return {};
    }
    for (const auto& map : read.Maps) {
        const auto problems = Validate(map, levelCount);
        errors.insert(errors.end(), problems.begin(), problems.end());
    }
    if (read.Maps.empty()) errors.push_back(fmt::format("{0}: there is no map", Key));
    return read;
}

std::vector<std::string> Validate(const MapContent& map, std::size_t levelCount) {
    std::vector<std::string> errors;
    const std::string where = fmt::format("{0}: map \"{1}\"", Key, map.Name);
    if (map.Areas.empty()) errors.push_back(where + ": it has no level areas");
    // Fewer areas than levels is accepted: with 10 levels, 8 areas pass and 12 are reported.
    if (map.Areas.size() > levelCount) {
        errors.push_back(fmt::format("{0}: it has {1} level areas but there are only {2} levels", where,
                                     map.Areas.size(), levelCount));
    }
    for (std::size_t i = 0; i < map.Areas.size(); ++i) {
        const MapAreaContent& area = map.Areas[i];
        const std::string at = fmt::format("{0}: Areas[{1}]", where, i);
        if (area.CompleteVfxDurations.empty()) errors.push_back(at + ": it has no completion effect");
        for (const float duration : area.CompleteVfxDurations) {
            // The negated comparison also catches NaN, which `duration <= 0.0f` would let through;
            // the two checks below are written the same way.
            if (!(duration > 0.0f)) errors.push_back(fmt::format("{0}: a completion effect of {1} s", at, duration));
        }
        if (!(area.DurationShowCompleteVfx >= 0.0f)) errors.push_back(at + ": a negative delay before the completion");
        if (!(area.IslandRadius > 0.0f)) errors.push_back(at + ": an island without size");
    }
    return errors;
}

}  // namespace landrix::MapContentReader
