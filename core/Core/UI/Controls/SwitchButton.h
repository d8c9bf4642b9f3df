#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace landrix {

class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;

// An animated on/off switch. A click flips it and tells its subscribers the new state before the
// animation is asked to move the handle.
class SwitchButton : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Button* _switchButton = nullptr;
    Animator* _animator = nullptr;
    // Names of the animator's two bool parameters.
    std::string _isOnParam = "is_on";
    std::string _instant = "instant";
    std::shared_ptr<const Sprite> _onSprite;
    std::shared_ptr<const Sprite> _offSprite;
    Image* _handleImage = nullptr;
    GameObject* _onBackground = nullptr;
    RectTransform* _handle = nullptr;
    Vec2 _handleOffPosition;
    Vec2 _handleOnPosition;

    // Jumps to `isOn` without animating and starts listening to clicks.
    void Initialize(bool isOn);
    // Ends the click stream (its subscribers are released) and stops listening.
    void DeInitialize();
    // The new state after each click.
    Observable<bool> RxClicked() const;
    bool IsOn() const { return _isOn; }
    // The handle's picture for the current state; the animation may call it mid-move.
    void OnNeedSwitchSprite();

private:
    void OnClick();

    bool _isOn = false;
    std::shared_ptr<Subject<bool>> _clicked;
    Subscription _clickHandler;
};

}  // namespace landrix
