#pragma once

#include "engine/scene/Component.h"

namespace landrix {

class Button;

// The development label of the bootstrap scene; its button opens the debug menu.
class VersionPanel : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Button* _openDebug = nullptr;

    Button* OpenDebug() const { return _openDebug; }
};

}  // namespace landrix
