/*
 * Turns the other toggles off when a registered one reports that it went on. It reacts to change
 * events alone, so registering a toggle that is already on, or setting one without notifying,
 * leaves the others as they are.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace landrix {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& entry : _entries) {
        if (entry.toggle.Get() == &toggle) return;
    }
    toggle.SetGroup(this);
    Toggle* registered = &toggle;
    _entries.push_back({Ref<Toggle>(toggle), toggle.OnValueChanged().Subscribe([this, registered](bool isOn) {
                            OnChanged(*registered, isOn);
                        })});
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    if (toggle.Group() == this) toggle.SetGroup(nullptr);
    std::erase_if(_entries, [&toggle](const Entry& entry) { return entry.toggle.Get() == &toggle; });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& entry : _entries) {
        if (Toggle* toggle = entry.toggle.Get(); toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::OnChanged(Toggle& toggle, bool isOn) {
    if (!isOn) return;
    // The others are collected before any is changed, because listeners run by SetIsOn may
    // register or unregister toggles and so alter _entries during a loop over it. Each reference
    // is checked again when used.
    const std::vector<Ref<Toggle>> others = [this, &toggle] {
        std::vector<Ref<Toggle>> found;
        for (const auto& entry : _entries) {
            if (entry.toggle.Get() && entry.toggle.Get() != &toggle) found.push_back(entry.toggle);
        }
        return found;
    }();
    for (const auto& other : others) {
        if (Toggle* t = other.Get(); t && t->IsOn()) t->SetIsOn(false);
    }
}

}  // namespace landrix
