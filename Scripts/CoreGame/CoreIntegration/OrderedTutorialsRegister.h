#pragma once

#include <vector>

#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Component.h"

namespace landrix {

// The level's tutorials in the order they are queued when the container initialises.
class OrderedTutorialsRegister : public Component, public IInitializable {
public:
    LANDRIX_INTERFACES(IInitializable);

    // --- content --------------------------------------------------------------------------------
    std::vector<LinearTutorial*> _tutorialsOrder;

    void Initialize() override {
        for (LinearTutorial* tutorial : _tutorialsOrder) {
            if (tutorial) tutorial->RegisterTutorial();
        }
    }
};

}  // namespace landrix
