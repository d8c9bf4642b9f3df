#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetCatalog.h"

namespace landrix {

// Names a resource shipped with the game (an entry of the main asset catalog), such as a template
// object "Debug/Console".
struct ResourceRef {
    std::string Path;

    ResourceRef() = default;
    explicit ResourceRef(std::string path) : Path(std::move(path)) {}

    // The resource as a T, loaded now; null when there is none of that type under Path (or no catalog).
    template <class T>
    std::shared_ptr<T> Load() const {
        auto* catalog = AssetCatalog::TryMain();
        if (!catalog || !catalog->Contains(Path)) return nullptr;
        try {
            return catalog->LoadAsset<T>(Path).Result();
        } catch (const AssetError&) {
            return nullptr;
        }
    }
};

}  // namespace landrix
