#pragma once

#include "core/Core/Utility/Pools/MonoPoolSettings.h"
#include "engine/scene/Prefab.h"

namespace landrix {

// Chooses the settings of a template's pool, when bound beside the pools manager.
class IMonoPoolSettingsProvider {
public:
    virtual ~IMonoPoolSettingsProvider() = default;
    virtual MonoPoolSettings GetSettingsOrDefault(const Prefab& prefab, const MonoPoolSettings& defaults) = 0;
};

}  // namespace landrix
