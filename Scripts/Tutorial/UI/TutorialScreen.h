#pragma once

#include <string>

#include "core/Core/UI/Helpers/ClickArea.h"
#include "core/Core/UI/Panel.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Camera;
class GameObject;
class RaycastFilter;
class Text;
class TutorialVignette;

// The overlay through which tutorials show themselves: a message box, a pointer hand, a joystick
// hint, a figure-drag hint and a vignette, over a full-screen filter that limits presses to the
// marked target while the hand shows. Positions are in the space of the interface canvas.
class TutorialScreen : public Panel {
public:
    // --- content --------------------------------------------------------------------------------
    GameObject* _messageRoot = nullptr;
    Text* _messageText = nullptr;
    RaycastFilter* _raycastFilter = nullptr;
    GameObject* _pointerRoot = nullptr;
    GameObject* _tutorialJoystick = nullptr;
    TutorialVignette* _vignette = nullptr;
    GameObject* _figureDragTutorial = nullptr;

    void ShowMessage(const std::string& textKey);
    void HideMessage();
    void ShowTutorialJoystick();
    void HideTutorialJoystick();
    void ShowFigureDragTutorial();
    void HideFigureDragTutorial();
    void ShowUiPointer(Vec3 position, bool isScaleXRevers);
    // The hand at `position`; from now on only presses inside `clickArea` pass through.
    void ShowUiPointerWithClickLimitations(Vec3 position, const ClickArea& clickArea, bool isScaleXRevers);
    // The hand hidden and the press limit lifted.
    void HideUiPointer();
    // The vignette's hole at `position`, growing from `startScale` to `endScale` on unscaled time.
    void ShowVignette(Vec3 position, Vec3 startScale, Vec3 endScale, float duration);
    void HideVignette();
    // Whether the screen catches a press at the screen point.
    bool IsRaycastLocationValid(Vec2 screenPosition, const Camera* eventCamera) const;

protected:
    void Awake() override;

private:
    static void SetActive(GameObject* object, bool active);

    // The key of the message shown last.
    std::string _messageKey;
    Vec3 _defaultPointerScale{1, 1, 1};
    Vec3 _reversedPointerScaleByX{-1, 1, 1};
};

}  // namespace landrix
