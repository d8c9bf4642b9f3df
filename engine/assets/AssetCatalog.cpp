/*
 * Resolves keys to entries, each with a type and a factory, and counts who uses them. Find looks
 * in the registered entries, then in the root folders; Require adds the type check, and Acquire
 * and MakeInstance build on it for shared loads and separate instances. Both kinds of use count in
 * _loaded under the key, and Release takes them off again. The state sits behind a shared_ptr, so
 * handles and pending tasks need not keep the AssetCatalog itself alive.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/assets/LiveInstances.h"

namespace landrix {
namespace fs = std::filesystem;

namespace {

// A key may only name a file inside a root.
bool IsSafeRelativeKey(const fs::path& key) {
    // A Windows path such as "C:a" is relative yet has a root name, hence the third test.
    if (key.empty() || key.is_absolute() || key.has_root_name()) return false;
    // Compares whole path parts: "a/../b" is refused, "a..b" is not.
    return std::none_of(key.begin(), key.end(), [](const fs::path& part) { return part == ".."; });
}

std::vector<AssetLocation> Locate(const detail::CatalogState& state, std::string_view key) {
    std::vector<AssetLocation> locations;
    if (auto entry = state.Find(key)) locations.push_back(std::move(entry->Location));
    return locations;
}

}  // namespace

AssetNotFound::AssetNotFound(std::string key) : AssetError("Asset not found: " + key), _key(std::move(key)) {}

namespace detail {

std::string ToLowerAscii(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 may be.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A registered key hides a file of the same name, and an earlier root hides a later one. Files are
// only looked for here; their content is read when Make runs.
std::optional<CatalogState::Entry> CatalogState::Find(std::string_view key) const {
    if (const auto found = Registered.find(key); found != Registered.end()) return found->second;
    const fs::path relative(key);
    if (!IsSafeRelativeKey(relative)) return std::nullopt;
    for (const auto& root : Roots) {
        const fs::path file = root / relative;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        AssetLocation location(std::string(key), "File", file.string());
        if (const auto importer = Importers.find(ToLowerAscii(file.extension().string())); importer != Importers.end()) {
            // Captures copies, nothing of the catalog's state, so the factory works even after the
            // state changes or goes. The importer's exceptions are rewrapped to name the key and
            // the file.
            auto make = [file, name = std::string(key), import = importer->second.Import]() -> std::shared_ptr<void> {
                try {
                    return import(file);
                } catch (const std::exception& error) {
                    throw AssetError("Asset " + name + " could not be loaded from " + file.string() + ": " + error.what());
                }
            };
            return Entry{importer->second.Type, importer->second.TypeName, std::move(make), std::move(location)};
        }
        auto make = [file, name = std::string(key)]() -> std::shared_ptr<void> {
            return std::make_shared<TextAsset>(name, Files::ReadAllText(file));
        };
        return Entry{typeid(TextAsset), TypeName<TextAsset>(), std::move(make), std::move(location)};
    }
    return std::nullopt;
}

CatalogState::Entry CatalogState::Require(std::type_index type, const std::string& typeName,
                                          const std::string& key) const {
    auto entry = Find(key);
    if (!entry) throw AssetNotFound(key);
    // The types must match exactly; a base class of the asset's type is refused. The templates'
    // static_pointer_cast from void relies on this check.
    if (entry->Type != type) throw AssetError("Asset " + key + " is a " + entry->TypeName + ", not a " + typeName);
    return std::move(*entry);
}

std::shared_ptr<void> CatalogState::Acquire(std::type_index type, const std::string& typeName,
                                            const std::string& key) {
    // Looked up again even when the asset is loaded, so a load fails once its file is gone, though
    // earlier handles still work.
    const Entry entry = Require(type, typeName, key);
    auto& loaded = _loaded[key];
    // A slot can exist without an object, because instances count here too: after two Instantiate
    // calls the count is 2 and Object is null, so the first load makes it and the count becomes 3.
    if (!loaded.Object) {
        try {
            loaded.Object = entry.Make();
        } catch (...) {
            // Removes the slot made just above, but not one that live instances still count on.
            if (loaded.References == 0) _loaded.erase(key);
            throw;
        }
    }
    ++loaded.References;
    return loaded.Object;
}

void CatalogState::Release(const std::string& key) {
    const auto found = _loaded.find(key);
    if (found == _loaded.end()) return;
    if (--found->second.References <= 0) _loaded.erase(found);
}

std::shared_ptr<void> CatalogState::MakeInstance(std::type_index type, const std::string& typeName,
                                                 const std::string& key) {
    const Entry entry = Require(type, typeName, key);
    // Made before counting, so a throwing factory leaves the count unchanged. The object is
    // tracked by address through a weak_ptr; the caller alone keeps it alive.
    auto instance = entry.Make();
    ++_loaded[key].References;
    _instances[instance.get()] = Instance{instance, key};
    return instance;
}

bool CatalogState::ReleaseInstance(const void* instance) {
    const auto found = _instances.find(instance);
    // The caller must still hold the object: once it has expired, its address may belong to
    // something else, so it is not accepted.
    if (found == _instances.end() || found->second.Object.expired()) return false;
    // Taken out first, since erase destroys the entry that holds the key and Release still needs
    // it.
    const std::string key = std::move(found->second.Key);
    _instances.erase(found);
    Release(key);
    return true;
}

int CatalogState::References(std::string_view key) const {
    const auto found = _loaded.find(key);
    return found == _loaded.end() ? 0 : found->second.References;
}

void AssetHold::Release() {
    // The flag is set before anything else, so an explicit Release followed by the destructor
    // counts down once. If the catalog state is gone, there is no count left to lower.
    if (std::exchange(_released, true)) return;
    if (auto catalog = _catalog.lock()) catalog->Release(_key);
}

}  // namespace detail

AssetCatalog::AssetCatalog(std::vector<fs::path> roots) : _state(std::make_shared<detail::CatalogState>()) {
    _state->Roots = std::move(roots);
    detail::LiveInstances<AssetCatalog>::Add(this);
}

AssetCatalog::~AssetCatalog() {
    detail::LiveInstances<AssetCatalog>::Remove(this);
}

AssetCatalog& AssetCatalog::Main() {
    if (auto* main = detail::LiveInstances<AssetCatalog>::Newest()) return *main;
    throw std::logic_error("No AssetCatalog exists: make one at start-up.");
}

AssetCatalog* AssetCatalog::TryMain() { return detail::LiveInstances<AssetCatalog>::Newest(); }

fs::path AssetCatalog::ShippedAssetsDirectory(const fs::path& executable, const fs::path& fallback) {
    std::error_code error;
    // For a bare "game" the parent path is empty, so "assets" is sought in the current folder. The
    // fallback is returned without a check.
    const fs::path beside = executable.parent_path() / "assets";
    return fs::is_directory(beside, error) ? beside : fallback;
}

void AssetCatalog::AddRoot(fs::path root) { _state->Roots.push_back(std::move(root)); }

void AssetCatalog::AddText(std::string key, std::string text) {
    // The factory may run many times, so it copies the text into each new asset instead of moving
    // it out.
    Register<TextAsset>(key, [key, text = std::move(text)] { return std::make_shared<TextAsset>(key, text); });
}

bool AssetCatalog::Contains(std::string_view key) const { return _state->Find(key).has_value(); }

std::vector<AssetLocation> AssetCatalog::LoadResourceLocations(std::string_view key) const {
    return Locate(*_state, key);
}

std::vector<AssetLocation> AssetCatalog::LoadResourceLocations(const CatalogRef& reference) const {
    return LoadResourceLocations(reference.RuntimeKey());
}

Task<std::vector<AssetLocation>> AssetCatalog::LoadResourceLocationsAsync(std::string key) const {
    // The lambda captures nothing on purpose: captures would die with the lambda object when this
    // function returns, while parameters live in the coroutine until it ends. The lookup runs
    // after the wait and sees entries added meanwhile.
    auto locate = [](std::shared_ptr<detail::CatalogState> state, std::string key)
        -> Task<std::vector<AssetLocation>> {
        co_await NextFrame();
        co_return Locate(*state, key);
    };
    return locate(_state, std::move(key));
}

Task<std::vector<AssetLocation>> AssetCatalog::LoadResourceLocationsAsync(const CatalogRef& reference) const {
    return LoadResourceLocationsAsync(reference.RuntimeKey());
}

bool AssetCatalog::ReleaseInstance(const void* instance) { return _state->ReleaseInstance(instance); }

Task<std::int64_t> AssetCatalog::GetDownloadSizeAsync(std::string_view) const {
    return Tasks::FromResult(std::int64_t{0});
}

Task<std::int64_t> AssetCatalog::GetDownloadSizeAsync(const CatalogRef&) const {
    return Tasks::FromResult(std::int64_t{0});
}

std::optional<std::string> AssetCatalog::ReadText(std::string_view key) const {
    auto entry = _state->Find(key);
    // Checked before the cast below, so a key whose importer yields another type gives none. Make
    // is called directly, past _loaded, so each call builds the text anew and no count changes.
    if (!entry || entry->Type != typeid(TextAsset)) return std::nullopt;
    try {
        return std::static_pointer_cast<TextAsset>(entry->Make())->Text;
    } catch (const FileError& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

}  // namespace landrix
