#pragma once

namespace landrix {

class Camera;

// The camera that renders the current module's world, and whether it is moving between two views.
class ICameraStateProvider {
public:
    virtual ~ICameraStateProvider() = default;

    virtual Camera* WorldCamera() const = 0;
    virtual bool IsBlending() const = 0;
};

}  // namespace landrix
