#pragma once

#include <string>
#include <vector>

#include "Scripts/MainMenu/Map/MapContent.h"

namespace landrix {

class AssetCatalog;

// Reads the maps content from the catalog and checks it against the number of levels. Every
// problem is added to `errors` as "<asset>: <where>: <what>"; a missing or unreadable asset gives
// no maps. A map with content errors is still returned: the menu copes with them (areas beyond
// the levels stay locked, a marker without effects completes at once), the validation test
// keeps the shipped content free of them.
namespace MapContentReader {

inline constexpr const char* Key = "MainMenu/MapsConfig.json";

MapsContent Load(const AssetCatalog& catalog, std::size_t levelCount, std::vector<std::string>& errors);

// The content errors of maps read whole: a map without areas or with more areas than there are
// levels, an area without a completion effect, a negative duration or radius.
std::vector<std::string> Validate(const MapContent& map, std::size_t levelCount);

}  // namespace MapContentReader
}  // namespace landrix
