#pragma once

#include "engine/assets/CatalogRef.h"
#include "engine/json/JsonValue.h"

namespace landrix {

// The JSON form of a catalog reference: one string, the asset identifier alone or the identifier,
// ":" and the sub-object name. Reading always makes a new reference: a non-empty string is read by
// CatalogRefExtensions::CreateCatalogRef; null, the empty string, a string of colons only and any
// value that is not a string read as no reference (the empty one).
class CatalogRefJsonConverter {
public:
    static JsonValue Write(const CatalogRef& value);
    static void Read(const JsonValue& json, CatalogRef& value);

    // Gives catalog references this form wherever the JSON layer meets one; called from the
    // framework's registration of its types, before any JSON is read. Later calls do nothing.
    static void Register();
};

}  // namespace landrix
