/*
 * Builds an id from a component's name and instance id, or falls back to a new UUID.
 */
#include "Scripts/Tutorial/Core/TutorialGeneratorSaveIds.h"

#include "Scripts/Tutorial/Core/ITutorialSaveId.h"
#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"

namespace landrix {

std::string TutorialGeneratorSaveIds::GenerateId(const ITutorialSaveId* tutorialSaveId) {
    // The cast goes across from the interface to Component; a null argument yields null too and
    // takes the fallback.
    if (const auto* component = dynamic_cast<const Component*>(tutorialSaveId)) {
        return component->Name() + std::to_string(component->GetInstanceID());
    }
    Log::Error("For the setterSaveId failed set id");
    return Device::NewUuid();
}

}  // namespace landrix
