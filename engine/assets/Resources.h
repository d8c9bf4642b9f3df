#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace landrix {

class AssetCatalog;

// Text resources shipped with the game, by name ("BuildInfo"): the text asset of that key, or of
// the key with ".json" or ".txt" added, in that order. None when there is no such text.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);  // from AssetCatalog::Main()
    static std::optional<std::string> LoadText(const AssetCatalog& catalog, std::string_view name);
};

}  // namespace landrix
