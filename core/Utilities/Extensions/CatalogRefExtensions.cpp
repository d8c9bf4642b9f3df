/*
 * Parses the text form of asset references and checks references against a catalog. A reference
 * counts as valid when the location lookup returns at least one entry; nothing is loaded here to
 * find out.
 */
#include "core/Utilities/Extensions/CatalogRefExtensions.h"

#include <string>
#include <vector>

namespace landrix {

CatalogRef CatalogRefExtensions::CreateCatalogRef(std::string_view guid) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // For "X::N" the first pass takes X and moves to 2, the second finds an empty piece and moves
    // to 3, the third takes N up to the end. Start then lies past the size, which ends the loop.
    while (start <= guid.size() && pieces.size() < 2) {
        auto colon = guid.find(':', start);
        if (colon == std::string_view::npos) colon = guid.size();
        if (colon > start) pieces.push_back(guid.substr(start, colon - start));
        start = colon + 1;
    }
    if (pieces.empty()) return CatalogRef();
    return CatalogRef(std::string(pieces[0]), pieces.size() > 1 ? std::string(pieces[1]) : std::string());
}

bool CatalogRefExtensions::IsValidReference(const CatalogRef* assetReference) {
    // Tested before the main catalog is fetched, so null needs no catalog at all.
    if (!assetReference) return false;
    return IsValidReference(assetReference, AssetCatalog::Main());
}

bool CatalogRefExtensions::IsValidReference(const CatalogRef* assetReference, const AssetCatalog& catalog) {
    if (!assetReference) return false;
    return !catalog.LoadResourceLocations(*assetReference).empty();
}

Task<bool> CatalogRefExtensions::IsValidReferenceAsync(const CatalogRef* assetReference) {
    // Null gives an already completed task, without starting a lookup.
    if (!assetReference) return Tasks::FromResult(false);
    return IsValidReferenceAsync(assetReference, AssetCatalog::Main());
}

Task<bool> CatalogRefExtensions::IsValidReferenceAsync(const CatalogRef* assetReference,
                                                       const AssetCatalog& catalog) {
    if (!assetReference) co_return false;
    const auto locations = co_await catalog.LoadResourceLocationsAsync(*assetReference);
    co_return !locations.empty();
}

}  // namespace landrix
