/*
 * Converts catalog references to JSON strings and back; Register hands this pair to the JSON
 * layer.
 */
#include "core/Utilities/Resolver/CatalogRefJsonConverter.h"

#include <string>

#include "core/Utilities/Extensions/CatalogRefExtensions.h"
#include "engine/json/JsonConverters.h"

namespace landrix {

JsonValue CatalogRefJsonConverter::Write(const CatalogRef& value) {
    if (value.SubObjectName().empty()) return value.AssetGuid();
    return value.AssetGuid() + ":" + value.SubObjectName();
}

void CatalogRefJsonConverter::Read(const JsonValue& json, CatalogRef& value) {
    if (json.is_string()) {
        value = CatalogRefExtensions::CreateCatalogRef(json.get_ref<const std::string&>());
    } else {
        // Assigned rather than skipped, so a reference the target held before is cleared.
        value = CatalogRef();
    }
}

void CatalogRefJsonConverter::Register() {
    // The initializer of a function-local static runs once, even when first calls come from
    // several threads.
    static const bool registered = [] {
        JsonConverters::Register<CatalogRef>(&Write, &Read);
        // Records holding references are read into copies and committed (Json::TryPopulate).
        UseCopyAssignment<CatalogRef>();
        return true;
    }();
    (void)registered;
}

}  // namespace landrix
