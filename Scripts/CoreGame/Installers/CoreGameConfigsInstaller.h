#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

struct CoreGameContent;

// The level's own settings, bound as the content's instances: the queue, the figures, the lands,
// the line combos, the in-level screens, the building collection, the burning cells and the
// parachutes. The level-wide ones (levels, buildings, icons) come from the application.
class CoreGameConfigsInstaller final : public MonoInstaller {
public:
    // Set by the scene; it must outlive the level.
    CoreGameContent* _content = nullptr;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
