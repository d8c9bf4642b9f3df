#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Toggle;

// Makes its toggles exclusive: one turning on turns the others off, and a click on the one that
// is on leaves it on.
class ToggleGroup final : public Component {
public:
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // The first toggle of the group that is on, or null.
    Toggle* ActiveToggle() const;

protected:
    void OnDestroy() override { _entries.clear(); }

private:
    void OnChanged(Toggle& toggle, bool isOn);

    struct Entry {
        Ref<Toggle> toggle;
        Subscription changes;
    };
    std::vector<Entry> _entries;
};

}  // namespace landrix
