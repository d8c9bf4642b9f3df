#pragma once

// The asset catalog: assets by key (or by catalog reference), loaded with reference counts.
// Index: errors and handles; the catalog's state (detail); AssetCatalog; template definitions.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/CatalogRef.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/meta/TypeName.h"

namespace landrix {

// A text file of the shipped assets, or a text registered under a key.
struct TextAsset {
    TextAsset(std::string key, std::string text) : Key(std::move(key)), Text(std::move(text)) {}
    std::string Key;
    std::string Text;
};

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The catalog has no asset under the key: "Asset not found: <key>".
class AssetNotFound : public AssetError {
public:
    explicit AssetNotFound(std::string key);
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

// Where an asset comes from: Provider "File" with the file's path, or "Code" with the key.
struct AssetLocation {
    AssetLocation(std::string key, std::string provider, std::string internalId)
        : Key(std::move(key)), Provider(std::move(provider)), InternalId(std::move(internalId)) {}
    std::string Key;
    std::string Provider;
    std::string InternalId;
};

namespace detail {

std::string ToLowerAscii(std::string text);

class CatalogState {
public:
    struct Entry {
        std::type_index Type;
        std::string TypeName;
        std::function<std::shared_ptr<void>()> Make;
        AssetLocation Location;
    };

    std::optional<Entry> Find(std::string_view key) const;
    std::shared_ptr<void> Acquire(std::type_index type, const std::string& typeName, const std::string& key);
    void Release(const std::string& key);
    std::shared_ptr<void> MakeInstance(std::type_index type, const std::string& typeName, const std::string& key);
    bool ReleaseInstance(const void* instance);
    int References(std::string_view key) const;

    // Turns a file into an asset; throws (any exception) when the file is not what it should be.
    struct Importer {
        std::type_index Type;
        std::string TypeName;
        std::function<std::shared_ptr<void>(const std::filesystem::path& file)> Import;
    };

    std::vector<std::filesystem::path> Roots;
    std::map<std::string, Entry, std::less<>> Registered;
    std::map<std::string, Importer, std::less<>> Importers;  // by lower-case file extension, ".png"
    bool CacheReady = true;

private:
    Entry Require(std::type_index type, const std::string& typeName, const std::string& key) const;

    struct Loaded {
        std::shared_ptr<void> Object;
        int References = 0;
    };
    struct Instance {
        std::weak_ptr<void> Object;
        std::string Key;
    };
    std::map<std::string, Loaded, std::less<>> _loaded;
    std::unordered_map<const void*, Instance> _instances;
};

// One load's share of an asset's reference count, given back once: by Release, or when the
// last handle holding it goes.
class AssetHold {
public:
    AssetHold(std::weak_ptr<CatalogState> catalog, std::string key) : _catalog(std::move(catalog)), _key(std::move(key)) {}
    ~AssetHold() { Release(); }
    AssetHold(const AssetHold&) = delete;
    AssetHold& operator=(const AssetHold&) = delete;

    void Release();
    bool IsReleased() const { return _released; }
    const std::string& Key() const { return _key; }

private:
    std::weak_ptr<CatalogState> _catalog;
    std::string _key;
    bool _released = false;
};

}  // namespace detail

// The result of one load. Copies share the load; Release (or dropping the last copy) gives the
// catalog back its reference, after which the catalog may drop the asset. Result() stays
// readable for as long as the handle lives.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::shared_ptr<T> asset, std::shared_ptr<detail::AssetHold> hold)
        : _asset(std::move(asset)), _hold(std::move(hold)) {}

    bool IsValid() const { return _hold && !_hold->IsReleased(); }
    const std::shared_ptr<T>& Result() const { return _asset; }
    const std::string& Key() const {
        static const std::string none;
        return _hold ? _hold->Key() : none;
    }
    void Release() const {
        if (_hold) _hold->Release();
    }

private:
    std::shared_ptr<T> _asset;
    std::shared_ptr<detail::AssetHold> _hold;
};

// Assets by key: entries registered in code (templates built by factories, texts for tests) and
// text files under the root folders, searched in order. A key names a file relative to a root;
// absolute keys and keys with ".." name nothing. Loading counts references per key: the first
// load makes the asset, later loads share it, and it is dropped when every load is released.
//
// The asynchronous forms complete on a later frame, as a real load would, and need the main
// frame loop; they keep what they need alive, so the catalog may die before they complete.
// The most recently made catalog still alive is the main one (Main()).
class AssetCatalog {
public:
    explicit AssetCatalog(std::vector<std::filesystem::path> roots = {});
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    static AssetCatalog& Main();
    static AssetCatalog* TryMain();

    // The "assets" folder beside the executable, else `fallback` (the source tree's, in development).
    static std::filesystem::path ShippedAssetsDirectory(const std::filesystem::path& executable,
                                                        const std::filesystem::path& fallback);

    void AddRoot(std::filesystem::path root);
    // Registers an entry built by `factory`; each load of an unloaded entry and each instance calls
    // it once. Throws std::logic_error for a key registered already.
    template <class T>
    void Register(std::string key, std::function<std::shared_ptr<T>()> factory);
    void AddText(std::string key, std::string text);
    // Files with the extension (".png", any case) load as T made by `import` from the file's
    // path; other files load as TextAsset. When `import` throws, the load throws AssetError naming
    // the key, the file and the reason. Throws std::logic_error for an extension taken already.
    template <class T>
    void AddImporter(std::string extension, std::function<std::shared_ptr<T>(const std::filesystem::path&)> import);

    bool Contains(std::string_view key) const;
    // Where the asset comes from: one location, or none when the catalog does not know the key.
    std::vector<AssetLocation> LoadResourceLocations(std::string_view key) const;
    std::vector<AssetLocation> LoadResourceLocations(const CatalogRef& reference) const;
    Task<std::vector<AssetLocation>> LoadResourceLocationsAsync(std::string key) const;
    Task<std::vector<AssetLocation>> LoadResourceLocationsAsync(const CatalogRef& reference) const;

    // Loads within the call. Throws AssetNotFound for an unknown key and AssetError when the asset
    // is not a T. Files load as TextAsset.
    template <class T>
    AssetHandle<T> LoadAsset(std::string_view key);
    template <class T>
    AssetHandle<T> LoadAsset(const CatalogRef& reference) {
        return LoadAsset<T>(reference.RuntimeKey());
    }
    // The same on a later frame; the task faults with the same errors.
    template <class T>
    Task<AssetHandle<T>> LoadAssetAsync(std::string key);
    template <class T>
    Task<AssetHandle<T>> LoadAssetAsync(const CatalogRef& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }

    // A new object made from the entry, holding one reference until ReleaseInstance.
    template <class T>
    std::shared_ptr<T> Instantiate(std::string_view key);
    template <class T>
    Task<std::shared_ptr<T>> InstantiateAsync(std::string key);
    // False for an object this catalog did not instantiate (or released already).
    bool ReleaseInstance(const void* instance);
    template <class T>
    bool ReleaseInstance(const std::shared_ptr<T>& instance) {
        return ReleaseInstance(static_cast<const void*>(instance.get()));
    }

    // Bytes still to download before the asset can load: nothing is ever downloaded here.
    Task<std::int64_t> GetDownloadSizeAsync(std::string_view key) const;
    Task<std::int64_t> GetDownloadSizeAsync(const CatalogRef& reference) const;

    // How many loads and instances hold the asset now.
    int ReferenceCount(std::string_view key) const { return _state->References(key); }

    // Whether the asset cache is ready; the platform backend clears it while its cache prepares.
    bool IsCacheReady() const { return _state->CacheReady; }
    void SetCacheReady(bool ready) { _state->CacheReady = ready; }

    // The text of a text asset, read now without a reference; none when the key names no text.
    std::optional<std::string> ReadText(std::string_view key) const;

private:
    template <class T>
    static AssetHandle<T> LoadFrom(const std::shared_ptr<detail::CatalogState>& state, const std::string& key);
    template <class T>
    static Task<AssetHandle<T>> LoadLater(std::shared_ptr<detail::CatalogState> state, std::string key);
    template <class T>
    static Task<std::shared_ptr<T>> InstantiateLater(std::shared_ptr<detail::CatalogState> state, std::string key);

    std::shared_ptr<detail::CatalogState> _state;
};

template <class T>
void AssetCatalog::Register(std::string key, std::function<std::shared_ptr<T>()> factory) {
    if (_state->Registered.count(key)) throw std::logic_error("Asset key registered twice: " + key);
    auto make = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
    AssetLocation location(key, "Code", key);
    _state->Registered.emplace(key, detail::CatalogState::Entry{typeid(T), TypeName<T>(), std::move(make),
                                                                 std::move(location)});
}

template <class T>
void AssetCatalog::AddImporter(std::string extension,
                               std::function<std::shared_ptr<T>(const std::filesystem::path&)> import) {
    extension = detail::ToLowerAscii(std::move(extension));
    if (_state->Importers.count(extension)) throw std::logic_error("Asset importer added twice for " + extension);
    auto wrapped = [import = std::move(import)](const std::filesystem::path& file) -> std::shared_ptr<void> {
        return import(file);
    };
    _state->Importers.emplace(std::move(extension),
                              detail::CatalogState::Importer{typeid(T), TypeName<T>(), std::move(wrapped)});
}

template <class T>
AssetHandle<T> AssetCatalog::LoadFrom(const std::shared_ptr<detail::CatalogState>& state, const std::string& key) {
    auto asset = std::static_pointer_cast<T>(state->Acquire(typeid(T), TypeName<T>(), key));
    return AssetHandle<T>(std::move(asset), std::make_shared<detail::AssetHold>(state, key));
}

template <class T>
AssetHandle<T> AssetCatalog::LoadAsset(std::string_view key) {
    return LoadFrom<T>(_state, std::string(key));
}

template <class T>
Task<AssetHandle<T>> AssetCatalog::LoadLater(std::shared_ptr<detail::CatalogState> state, std::string key) {
    co_await NextFrame();
    co_return LoadFrom<T>(state, key);
}

template <class T>
Task<AssetHandle<T>> AssetCatalog::LoadAssetAsync(std::string key) {
    return LoadLater<T>(_state, std::move(key));
}

template <class T>
std::shared_ptr<T> AssetCatalog::Instantiate(std::string_view key) {
    return std::static_pointer_cast<T>(_state->MakeInstance(typeid(T), TypeName<T>(), std::string(key)));
}

template <class T>
Task<std::shared_ptr<T>> AssetCatalog::InstantiateLater(std::shared_ptr<detail::CatalogState> state,
                                                        std::string key) {
    co_await NextFrame();
    co_return std::static_pointer_cast<T>(state->MakeInstance(typeid(T), TypeName<T>(), key));
}

template <class T>
Task<std::shared_ptr<T>> AssetCatalog::InstantiateAsync(std::string key) {
    return InstantiateLater<T>(_state, std::move(key));
}

}  // namespace landrix
