#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"

namespace landrix {

class Component;
class ITutorialSaveId;

// Reports tutorials registered without a save id, twice, or under a save id another tutorial
// already uses (two tutorials would then share one progress entry). It only logs.
class TutorialLinearIdCheckerRegister {
public:
    // Throws std::invalid_argument for a tutorial that is not a scene component.
    void RegisterId(ITutorialSaveId* tutorialSaveId);

private:
    std::map<const ITutorialSaveId*, Ref<Component>> _register;
    std::map<std::string, Ref<Component>> _bySaveId;
};

}  // namespace landrix
