/*
 * Reads the build description from a JSON text resource and keeps it as a shared immutable
 * snapshot. Info is the entry point: under the mutex it returns the cached record if that is
 * valid, and otherwise fetches the text, parses it strictly and caches the result, or caches a
 * development fallback when there is no text or it is rejected. SetResourceSource swaps the place
 * the text comes from and drops the cache, so the next call reads again.
 */
#include "core/Core/Info/BuildInfo.h"

#include <limits>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

// The mutex guards both the source and the cached record, since replacing one must also reset the
// other.
struct Cache {
    std::mutex mutex;
    BuildInfo::ResourceSource source;
    std::shared_ptr<const BuildInfo::Record> info;
};

Cache& State() {
    // A function-local static is built on first use, so it is ready even for a caller that runs
    // during static initialization.
    static Cache cache;
    return cache;
}

// Accepts a listed name in any letter case or a listed member's number; otherwise returns false
// and leaves out as it was.
template <class Enum>
bool ReadEnum(const JsonValue& value, std::initializer_list<std::pair<const char*, Enum>> members, Enum& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, member] : members) {
            // Sizes are compared first because std::equal reads as many characters from name as
            // text holds.
            if (text.size() == std::string_view(name).size() &&
                std::equal(text.begin(), text.end(), name, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
                out = member;
                return true;
            }
        }
        return false;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        for (const auto& [name, member] : members) {
            if (static_cast<long long>(member) == number) {
                out = member;
                return true;
            }
        }
    }
    return false;
}

bool ReadText(const JsonValue& value, std::string& out) {
    // JSON null counts as empty text, not as an error.
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::string ApplicationVersion() {
    auto* app = Application::TryMain();
    return app ? app->Version() : std::string();
}

}  // namespace

std::optional<BuildInfo::Record> BuildInfo::TryParse(std::string_view json) {
    JsonValue document;
    if (!Json::TryParse(json, document) || !document.is_object()) return std::nullopt;
    Record record;
    // One wrong value or unknown key rejects the whole document, whereas an absent key keeps the
    // Record default: "{}" parses to a Release build with environment None.
    bool ok = true;
    for (const auto& [key, value] : document.items()) {
        if (key == "VERSION") {
            ok &= ReadText(value, record._version);
        } else if (key == "VERSION_CODE") {
            // The range is checked in 64 bits before narrowing, so 3000000000 is refused and not
            // wrapped to a negative code.
            const bool fits = value.is_number_integer() && value.get<long long>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<long long>() <= std::numeric_limits<std::int32_t>::max();
            if (fits) record._versionCode = value.get<std::int32_t>();
            ok &= fits;
        } else if (key == "BUILD_TYPE") {
            ok &= ReadEnum(value, {{"Release", BuildType::Release}, {"Development", BuildType::Development}},
                           record._type);
        } else if (key == "ENVIRONMENT") {
            ok &= ReadEnum(value,
                           {{"None", BuildEnvironment::None},
                            {"Development", BuildEnvironment::Development},
                            {"Stage", BuildEnvironment::Stage},
                            {"Release", BuildEnvironment::Release}},
                           record._environment);
        } else if (key == "DISTRIBUTOR") {
            ok &= ReadText(value, record._distributor);
        } else if (key == "BRANCH") {
            ok &= ReadText(value, record._branch);
        } else if (key == "COMMIT") {
            ok &= ReadText(value, record._commit);
        } else {
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return record;
}

// Info calls this while holding the mutex, which is not recursive, so a source must not call back
// into Info or SetResourceSource.
std::optional<BuildInfo::Record> BuildInfo::TryParseResourcesJson(std::string_view assetName) {
    auto& state = State();
    std::optional<std::string> text;
    // A source that is set replaces the catalog entirely; when it returns nothing, the catalog is
    // not tried.
    if (state.source) {
        text = state.source(assetName);
    } else if (auto* catalog = AssetCatalog::TryMain()) {
        text = Resources::LoadText(*catalog, assetName);
    }
    if (!text) return std::nullopt;
    return TryParse(*text);
}

std::shared_ptr<const BuildInfo::Record> BuildInfo::Info() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // A record that is not valid is never returned from here, so each call reads again and picks
    // up a resource that becomes available later.
    if (state.info && state.info->_isValid) return state.info;
    if (auto parsed = TryParseResourcesJson("BuildInfo")) {
        // A document lacking branch, commit or distributor keeps its other values and is only
        // marked as not valid.
        parsed->_isValid = !parsed->_branch.empty() && !parsed->_commit.empty() && !parsed->_distributor.empty();
        state.info = std::make_shared<const Record>(std::move(*parsed));
    } else {
        Record fallback;
        fallback._version = ApplicationVersion();
        fallback._type = BuildType::Development;
        fallback._environment = BuildEnvironment::Development;
        fallback._isValid = false;
        state.info = std::make_shared<const Record>(std::move(fallback));
    }
    return state.info;
}

void BuildInfo::SetResourceSource(ResourceSource source) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.source = std::move(source);
    state.info.reset();
}

}  // namespace landrix
