#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace landrix {

// One tab of the menu screen: its content object, shown while its button is on.
class BaseNavigationTab : public Component {
public:
    // Whether the menu screen shows its header over this tab.
    virtual bool IsShowHeader() const = 0;
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void Show() { GetGameObject().SetActive(true); }
    virtual void Hide() { GetGameObject().SetActive(false); }
};

}  // namespace landrix
