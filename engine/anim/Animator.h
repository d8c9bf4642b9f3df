#pragma once

#include "engine/anim/AnimatorPlayback.h"
#include "engine/scene/Component.h"

namespace landrix {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// The component that plays an animator controller on its game object. While active and enabled
// it plays on every frame at the Update timing, by the scaled frame time (Normal) or the unscaled
// one; `Update(deltaTime)` evaluates it by hand as well.
class Animator final : public Component, public AnimatorPlayback {
public:
    using AnimatorPlayback::Update;

    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

protected:
    void Update() override;
    const ILogContext* LogContext() const override { return this; }

private:
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
};

}  // namespace landrix
