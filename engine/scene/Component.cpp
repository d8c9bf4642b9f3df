/*
 * Forwards a component's name, tag and transform to its game object and reports enabled changes to
 * the scene manager. The forwarders dereference _gameObject unchecked, so the component must
 * already be attached.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetName(std::string name) {
    _gameObject->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    return _gameObject->Tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // With no manager, only the flag changes.
    if (auto* manager = SceneManager::TryMain()) manager->ComponentEnabledChanged(*this);
}

}  // namespace landrix
