#pragma once

// The file and JSON mechanics of configuration sections: names, cache paths, reading the device
// cache and the shipped copy, writing the cache.
//
// A section's device cache is "Configs/<application version>/<fixed name>.json" in the persistent
// data directory, so a new version starts with an empty cache; its shipped copy is the catalog's
// text asset "Configs/<fixed name>.json". Reads commit a section only when the whole text read
// without error, so a bad file never leaves a section half-filled.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Core/App/Config/ConfigSection.h"
#include "engine/async/Task.h"
#include "engine/json/JsonError.h"

namespace landrix {

class ConfigHelper {
public:
    // The word that ends the warning about a shipped copy the catalog cannot give.
    static constexpr std::string_view CatalogName = "AssetCatalog";

    // The name without the characters file names and paths cannot hold (NUL and "/") and without
    // spaces.
    static std::string FixName(std::string_view name);

    // The cache directory of `version` under the persistent data directory `persistent`, and that
    // of the running application.
    static std::filesystem::path CacheDirectory(const std::filesystem::path& persistent,
                                                std::string_view version);
    static std::filesystem::path CacheDirectory();
    static std::filesystem::path CacheFilePath(const ConfigSection& section);
    static std::string CatalogKey(const ConfigSection& section);

    // Populates the section from its cache file. False when there is none; false, with a warning
    // and the section untouched, when it cannot be read or is not valid JSON for the section.
    static bool TryPopulateFromPersistentDataTo(ConfigSection& section);
    // Populates the section from its shipped copy. A copy the catalog cannot give is a warning,
    // one that is not valid JSON for the section an error; in both cases the section keeps its values.
    static Task<> PopulateFromCatalogTo(ConfigSection& section);
    // Writes the section, indented, to its cache file, creating the directory when missing. The
    // file is replaced atomically: a failed write (FileError) keeps the old file.
    static void SaveSectionToPersistentData(const ConfigSection& section);
    // Deletes the cache directory of `version` with everything in it. Refused (false) unless the
    // version is a plain folder name, since an empty one would name the caches of every version.
    static bool DeleteCache(const std::filesystem::path& persistent, std::string_view version);

    // The populate settings: members present in the JSON overwrite, absent ones keep their value,
    // nested objects and lists present are replaced as a whole; a type name may only name a
    // described subtype of the member's declared type. Nothing changes unless every member read.
    static JsonReport PopulateFromJson(ConfigSection& section, std::string_view json);
    // The save settings: indented; a value whose type differs from its declared type carries its type name.
    static std::string ToJson(const ConfigSection& section);
};

}  // namespace landrix
