/*
 * Tries the name as a key by itself, then with each extension, and returns the first text the
 * catalog gives; an empty name returns none before the catalog is asked.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetCatalog.h"

namespace landrix {

std::optional<std::string> Resources::LoadText(std::string_view name) {
    return LoadText(AssetCatalog::Main(), name);
}

std::optional<std::string> Resources::LoadText(const AssetCatalog& catalog, std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (const char* extension : {"", ".json", ".txt"}) {
        if (auto text = catalog.ReadText(std::string(name) + extension)) return text;
    }
    return std::nullopt;
}

}  // namespace landrix
