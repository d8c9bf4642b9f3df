/*
 * Checks each tutorial as it registers, first for a missing save id, then for the same object,
 * then for a save id already taken. One map remembers objects and the other the first holder of
 * each save id.
 */
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"

#include <stdexcept>

#include "Scripts/Tutorial/Core/ITutorialSaveId.h"
#include "engine/app/Log.h"
#include "engine/scene/Component.h"

namespace landrix {
namespace {

// Earlier entries are held by Ref and may have been destroyed since, so the name needs a fallback.
std::string NameOf(const Ref<Component>& component) {
    const Component* live = component.Get();
    return live ? live->Name() : std::string("(destroyed)");
}

}  // namespace

void TutorialLinearIdCheckerRegister::RegisterId(ITutorialSaveId* tutorialSaveId) {
    auto* component = dynamic_cast<Component*>(tutorialSaveId);
    // A null argument also fails the cast, so it throws here before SaveId is called on it.
    if (!component) throw std::invalid_argument("");
    const std::string saveId = tutorialSaveId->SaveId();
    // Nothing is remembered in this case, so registering the object again repeats the check.
    if (saveId.empty()) {
        Log::Error("TutorialLinearIdCheckerRegister:We have not assign SaveId for: '" + component->Name() + "'",
                   component);
        return;
    }
    if (const auto old = _register.find(tutorialSaveId); old != _register.end()) {
        Log::Error("TutorialLinearIdCheckerRegister We have duplicate old: '" + NameOf(old->second) + "'",
                   old->second.Get());
        Log::Error("TutorialLinearIdCheckerRegister current duplicate: '" + component->Name() + "'", component);
        return;
    }
    // If A, B and C all use "Intro", A stays the holder, and B and C are each reported against A.
    // They still enter _register below, so registering B again is reported as a repeat of the
    // object.
    if (const auto shared = _bySaveId.find(saveId); shared != _bySaveId.end()) {
        Log::Error("TutorialLinearIdCheckerRegister '" + component->Name() + "' shares SaveId '" + saveId +
                       "' with '" + NameOf(shared->second) + "'",
                   component);
    } else {
        _bySaveId.emplace(saveId, Ref<Component>(*component));
    }
    _register.emplace(tutorialSaveId, Ref<Component>(*component));
}

}  // namespace landrix
