#pragma once

namespace landrix {

// Container hook: as ITickable, at the frame loop's LateUpdate.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace landrix
