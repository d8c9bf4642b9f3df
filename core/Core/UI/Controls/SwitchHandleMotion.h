#pragma once

#include "engine/scene/Component.h"

namespace landrix {

class Animator;
class SwitchButton;

// The switch's animation: follows the animator's on parameter, sliding the handle between its two
// positions in real time (at once while the instant parameter is set), swapping the handle's
// picture halfway and the on background on arrival.
class SwitchHandleMotion : public Component {
public:
    float Seconds = 0.15f;

    void Setup(SwitchButton& target, Animator& animator);

protected:
    void Update() override;

private:
    SwitchButton* _switch = nullptr;
    Animator* _animator = nullptr;
    float _position = -1.0f;  // 0 off .. 1 on; negative until the first frame
};

}  // namespace landrix
