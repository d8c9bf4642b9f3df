#pragma once

namespace landrix {

class Transform;

// Where the board's resource hints show: the level HUD's container of combo hints.
class IResourceHintsParent {
public:
    virtual ~IResourceHintsParent() = default;
    // Null while the HUD is not loaded.
    virtual Transform* ComboHintsContainer() const = 0;
};

}  // namespace landrix
