#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Toggle;

// Makes its toggles exclusive: one turning on turns the others off, and the one that is on stays
// on when it is clicked again.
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
