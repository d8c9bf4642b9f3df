/*
 * Supplies the loading steps of PanelLoader from the asset catalog. LoadSync and LoadAsync check
 * the reference, load the prefab and pass its handle to Keep, which stores both handle and prefab.
 * Instantiate makes a scene object from the stored prefab, so a successful load must come first.
 * Destroy removes that object, and Unload releases what Keep stored.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Core/UI/Loaders/PanelLoader.h"
#include "core/Utilities/Extensions/CatalogRefExtensions.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/CatalogRef.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"

namespace landrix {

// A loader whose panel is made from a template of the main asset catalog, inside the container of
// the module loaded at that moment (so the module's bindings reach it), else the loader's own.
template <class TPanel>
class PanelLoaderFromCatalog final : public PanelLoader<TPanel> {
public:
    LANDRIX_BASE(PanelLoader<TPanel>);

    // With no parent given, the panel goes under the Game root.
    PanelLoaderFromCatalog(CatalogRef assetReference, PanelOptions options)
        : PanelLoaderFromCatalog(std::move(assetReference), PanelParentType::Game, options) {}
    PanelLoaderFromCatalog(CatalogRef assetReference, Transform* parent, PanelOptions options)
        : PanelLoader<TPanel>(PanelParent{std::nullopt, parent}, options, "PanelLoaderFromCatalog"),
          _assetReference(std::move(assetReference)) {}
    PanelLoaderFromCatalog(CatalogRef assetReference, PanelParentType parentType, PanelOptions options)
        : PanelLoader<TPanel>(PanelParent{parentType, nullptr}, options, "PanelLoaderFromCatalog"),
          _assetReference(std::move(assetReference)) {}

    Task<std::int64_t> GetDownloadSize() override {
        return AssetCatalog::Main().GetDownloadSizeAsync(_assetReference);
    }

protected:
    std::string GetLocationName() const override { return "(Catalog) " + _assetReference.AssetGuid(); }

    bool LoadSync() override {
        if (!CatalogRefExtensions::IsValidReference(&_assetReference)) return false;
        return Keep(AssetCatalog::Main().LoadAsset<Prefab>(_assetReference));
    }

    Task<bool> LoadAsync(CancellationToken token) override {
        // The copy lives in the coroutine's frame, so the check and the load do not lean on the
        // member while they are suspended.
        const CatalogRef reference = _assetReference;
        auto valid = CatalogRefExtensions::IsValidReferenceAsync(&reference);
        const bool known = co_await valid;
        if (!known) co_return false;
        auto load = AssetCatalog::Main().LoadAssetAsync<Prefab>(reference);
        auto handle = co_await load;
        // A cancel during the load stops here, before Keep writes to members of a loader that has
        // been disposed.
        token.ThrowIfCancellationRequested();
        co_return Keep(std::move(handle));
    }

    TPanel* Instantiate(Transform* panelParent) override {
        GameObject& instance = _originalAsset->Instantiate(panelParent);
        // Injection precedes the component lookup, so the panel handed back already has its
        // dependencies.
        InjectGameObject(this->CurrentContainer(), instance);
        if (auto* panel = instance.GetComponent<TPanel>()) {
            _instance = Ref<GameObject>(instance);
            return panel;
        }
        // An instance without the panel is not left in the scene.
        Object::Destroy(&instance);
        return nullptr;
    }

    void Destroy() override {
        // Calling this with no instance does nothing.
        if (auto* instance = _instance.Get()) Object::Destroy(instance);
        _instance = nullptr;
    }

    void Unload() override {
        // The prefab pointer is let go before the handle it came from is released.
        _originalAsset.reset();
        _operationHandle.Release();
        _operationHandle = {};
    }

private:
    bool Keep(AssetHandle<Prefab> handle) {
        // An empty result is released at once and the stored members stay as they were; the false
        // travels back to Preload, which throws.
        if (!handle.Result()) {
            handle.Release();
            return false;
        }
        _originalAsset = handle.Result();
        _operationHandle = std::move(handle);
        return true;
    }

    CatalogRef _assetReference;
    AssetHandle<Prefab> _operationHandle;
    std::shared_ptr<Prefab> _originalAsset;
    Ref<GameObject> _instance;
};

}  // namespace landrix
