/*
 * Moves configuration sections as JSON between memory, the device cache and the shipped assets.
 * One file name, built from the section's name, serves both sources, so the cache path and the
 * catalog key differ only in what precedes it. Both reads fetch the text first and then share one
 * populate step; a false result from the cache read tells the caller to load the shipped copy
 * instead. Saving and deleting find their folder through the same path builder as reading.
 */
#include "core/Core/App/Config/ConfigHelper.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/OperationCanceled.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

constexpr std::string_view CacheFolder = "Configs";
constexpr int Indentation = 2;

// Replace makes a list in the JSON take the place of the one already in the section: a default of
// {a, b} and a file with [c] give {c}, not {a, b, c}.
const JsonReadOptions& PopulateOptions() {
    static const JsonReadOptions options{.Strict = false, .Objects = ObjectCreation::Replace};
    return options;
}

std::string FileName(const ConfigSection& section) {
    return ConfigHelper::FixName(section.Name()) + ".json";
}

}  // namespace

std::string ConfigHelper::FixName(std::string_view name) {
    std::string fixed(name);
    // "My Config/A" becomes "MyConfigA", so two section names must differ in more than these
    // characters to get separate files.
    std::erase_if(fixed, [](char c) { return c == '\0' || c == '/' || c == ' '; });
    return fixed;
}

std::filesystem::path ConfigHelper::CacheDirectory(const std::filesystem::path& persistent,
                                                   std::string_view version) {
    // An absolute right operand of operator/ would discard everything to its left, one reason
    // DeleteCache refuses a slash before it builds this path.
    return persistent / CacheFolder / std::filesystem::path(version);
}

std::filesystem::path ConfigHelper::CacheDirectory() {
    auto& application = Application::Main();
    return CacheDirectory(application.PersistentDataPath(), application.Version());
}

std::filesystem::path ConfigHelper::CacheFilePath(const ConfigSection& section) {
    return CacheDirectory() / FileName(section);
}

std::string ConfigHelper::CatalogKey(const ConfigSection& section) {
    return std::string(CacheFolder) + "/" + FileName(section);
}

bool ConfigHelper::TryPopulateFromPersistentDataTo(ConfigSection& section) {
    const auto path = CacheFilePath(section);
    if (!Files::Exists(path)) return false;
    std::string text;
    try {
        text = Files::ReadAllText(path);
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Can't load config {0} from the device, the shipped copy is used: {1}",
                                 FileName(section), error.what()));
        return false;
    }
    if (auto report = PopulateFromJson(section, text); !report) {
        Log::Warning(
            fmt::format("Can't load config {0} from the device, the shipped copy is used: wrong json\n{1}",
                        FileName(section), report.ToString()));
        return false;
    }
    return true;
}

Task<> ConfigHelper::PopulateFromCatalogTo(ConfigSection& section) {
    const std::string fileName = FileName(section);
    std::string text;
    try {
        auto load = AssetCatalog::Main().LoadAssetAsync<TextAsset>(CatalogKey(section));
        auto asset = co_await load;
        // The text is copied into a local string, so it stays usable after the asset is released.
        text = asset.Result()->Text;
        asset.Release();
    } catch (const OperationCanceled&) {
        // Cancellation has to reach the awaiting caller; the general handler below would turn it
        // into a load warning.
        throw;
    } catch (const std::exception&) {
        Log::Warning(fmt::format("Can't load {0}: - failed to load from {1}", fileName, CatalogName));
        co_return;
    }
    if (!PopulateFromJson(section, text))
        Log::Error(fmt::format("Can't load config {0}: wrong json\n{1}", fileName, text));
}

void ConfigHelper::SaveSectionToPersistentData(const ConfigSection& section) {
    const auto text = ToJson(section);
    Files::CreateDirectories(CacheDirectory());
    Files::WriteAllTextAtomic(CacheFilePath(section), text);
}

bool ConfigHelper::DeleteCache(const std::filesystem::path& persistent, std::string_view version) {
    // An empty version would resolve to "Configs" itself and ".." to the whole persistent
    // directory. The explicit length 2 keeps the NUL in the searched set, where a plain literal
    // would end before it.
    const bool plainName = !version.empty() && version != "." && version != ".." &&
                           version.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
    if (!plainName) {
        Log::Error(
            fmt::format("Can't delete the config cache of version \"{0}\": not a folder name", version));
        return false;
    }
    try {
        return Files::DeleteDirectoryRecursive(CacheDirectory(persistent, version));
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

JsonReport ConfigHelper::PopulateFromJson(ConfigSection& section, std::string_view json) {
    return Json::TryPopulateFromText(section, json, PopulateOptions());
}

std::string ConfigHelper::ToJson(const ConfigSection& section) {
    return Json::ToText(section, Indentation);
}

}  // namespace landrix
