/*
 * Shows and hides the parts of the tutorial overlay by switching their game objects, and ties the
 * press filter to the pointer hand. Awake brings the wired parts to their hidden state and records
 * the hand's two scales, from which ShowUiPointer later picks. A part that is not set is skipped,
 * so a screen with only some of them still works.
 */
#include "Scripts/Tutorial/UI/TutorialScreen.h"

#include "Scripts/Tutorial/UI/RaycastFilter.h"
#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {

void TutorialScreen::Awake() {
    Panel::Awake();
    SetActive(_messageRoot, false);
    SetActive(_pointerRoot, false);
    SetActive(_tutorialJoystick, false);
    SetActive(_figureDragTutorial, false);
    if (_vignette) SetActive(&_vignette->GetGameObject(), false);
    if (_raycastFilter) _raycastFilter->ResetFilterArea();
    if (_pointerRoot) {
        // Taken before ShowUiPointer first writes the scale, since a later reading could take a
        // mirrored hand for the default. Only x changes sign: (1, 1, 1) gives (-1, 1, 1).
        const Vec3 scale = _pointerRoot->GetTransform().LocalScale();
        _defaultPointerScale = scale;
        _reversedPointerScaleByX = Vec3(-scale.x, scale.y, scale.z);
    }
}

void TutorialScreen::SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void TutorialScreen::ShowMessage(const std::string& textKey) {
    _messageKey = textKey;
    // Without a localizer the key itself is shown.
    if (_messageText) _messageText->SetText(Localizer() ? Localizer()->Translate(_messageKey) : _messageKey);
    SetActive(_messageRoot, true);
}

void TutorialScreen::HideMessage() { SetActive(_messageRoot, false); }
void TutorialScreen::ShowTutorialJoystick() { SetActive(_tutorialJoystick, true); }
void TutorialScreen::HideTutorialJoystick() { SetActive(_tutorialJoystick, false); }
void TutorialScreen::ShowFigureDragTutorial() { SetActive(_figureDragTutorial, true); }
void TutorialScreen::HideFigureDragTutorial() { SetActive(_figureDragTutorial, false); }

// Leaves the filter alone, so a press limit set earlier stays in force until HideUiPointer or a
// new click area.
void TutorialScreen::ShowUiPointer(Vec3 position, bool isScaleXRevers) {
    if (!_pointerRoot) return;
    _pointerRoot->SetActive(true);
    Transform& hand = _pointerRoot->GetTransform();
    // One of two stored scales is assigned, never the current one negated, so repeated calls do
    // not flip the hand back and forth.
    hand.SetLocalScale(isScaleXRevers ? _reversedPointerScaleByX : _defaultPointerScale);
    hand.SetPosition(position);
}

void TutorialScreen::ShowUiPointerWithClickLimitations(Vec3 position, const ClickArea& clickArea,
                                                       bool isScaleXRevers) {
    ShowUiPointer(position, isScaleXRevers);
    // Runs even without a pointer root: presses are then limited with no hand on view.
    if (_raycastFilter) _raycastFilter->UpdateFilterArea(clickArea, RaycastFilter::FilterMode::BlockRaycastsOutsideMask);
}

void TutorialScreen::HideUiPointer() {
    SetActive(_pointerRoot, false);
    if (_raycastFilter) _raycastFilter->ResetFilterArea();
}

void TutorialScreen::ShowVignette(Vec3 position, Vec3 startScale, Vec3 endScale, float duration) {
    if (!_vignette) return;
    _vignette->GetGameObject().SetActive(true);
    _vignette->SetMaskPosition(position);
    _vignette->Show(startScale, endScale, duration, true);
}

// Only deactivates the layer; a scale animation still running is killed by the next Show or on
// destruction.
void TutorialScreen::HideVignette() {
    if (_vignette) _vignette->GetGameObject().SetActive(false);
}

bool TutorialScreen::IsRaycastLocationValid(Vec2 screenPosition, const Camera* eventCamera) const {
    return _raycastFilter && _raycastFilter->IsRaycastLocationValid(screenPosition, eventCamera);
}

}  // namespace landrix
