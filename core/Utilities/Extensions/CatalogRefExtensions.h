#pragma once

#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/CatalogRef.h"
#include "engine/async/Task.h"

namespace landrix::CatalogRefExtensions {

// The reference named by its text form: the asset identifier, or the identifier, ":" and the
// sub-object name. Empty pieces between colons are dropped and pieces past the second ignored, so
// "X:N:M" is X with N. An empty text, or one of colons only, gives the empty reference.
CatalogRef CreateCatalogRef(std::string_view guid);

// Whether the catalog has a location for the reference; false for no reference (null) without
// asking the catalog. The forms without a catalog ask the main one.
bool IsValidReference(const CatalogRef* assetReference);
bool IsValidReference(const CatalogRef* assetReference, const AssetCatalog& catalog);

// The same, answered on a later frame; an error of the lookup faults the task. The reference is
// read within the call; the catalog must outlive the task.
Task<bool> IsValidReferenceAsync(const CatalogRef* assetReference);
Task<bool> IsValidReferenceAsync(const CatalogRef* assetReference, const AssetCatalog& catalog);

}  // namespace landrix::CatalogRefExtensions
