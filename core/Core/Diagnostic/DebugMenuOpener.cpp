/*
 * Polls input on each tick and turns a developer's gesture into a call to open the menu.
 * Initialize hooks the version panel's button and seeds the motion filter; Tick then checks key
 * and touches first and the shake last. The background's active flag tells it whether the menu is
 * already showing.
 */
#include "core/Core/Diagnostic/DebugMenuOpener.h"

#include <algorithm>

#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "engine/async/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace landrix {

void DebugMenuOpener::Construct(DebugMenu& debugMenu, VersionPanel& versionPanel,
                                Id<"DEBUG_BACKGROUND", CanvasGroup> background) {
    _debugMenu = &debugMenu;
    _versionPanel = &versionPanel;
    _sceneObject = &background.Get().GetGameObject();
}

void DebugMenuOpener::Initialize() {
    if (Button* button = _versionPanel->OpenDebug())
        button->OnClick().Subscribe([this] { _debugMenu->Open(); }).AddTo(_disposables);
    _lastTapTime = 0.0;
    _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
    // Squared once, from 2 to 4, to compare with a squared length without a root; a second
    // Initialize would square it again.
    _shakeDetectionThreshold *= _shakeDetectionThreshold;
    _lowPassValue = Input::Main().Acceleration();
}

void DebugMenuOpener::Tick() {
    const Input& input = Input::Main();
    const double now = Time::TimeSinceStart();
    if (input.GetMouseButtonDown(0)) _lastTapTime = now;

    const bool trigger = input.GetKeyUp(KeyCode::F8) ||
                         (input.TouchCount() == 3 && now - _lastTapTime > TouchHoldSeconds);
    if (trigger) {
        if (_sceneObject->ActiveSelf()) return;
        OpenMenu();
    }
    if (input.GetMouseButtonUp(0)) _lastTapTime = 0.0;

    const Vec3 sample = input.Acceleration();
    const float factor = std::clamp(_lowPassFilterFactor, 0.0f, 1.0f);
    // Updated even with detection off, so the average stays current. At factor 1/60, a jump of 3
    // moves it by 0.05 and leaves 2.95, squared about 8.7, which passes 4.
    _lowPassValue = _lowPassValue + (sample - _lowPassValue) * factor;
    if (!DebugMenu::DetectShakeEnabled()) return;
    const Vec3 deviation = sample - _lowPassValue;
    if (deviation.sqrMagnitude() >= _shakeDetectionThreshold && !_sceneObject->ActiveSelf()) OpenMenu();
}

void DebugMenuOpener::Dispose() {
    _disposables.Clear();
}

void DebugMenuOpener::OpenMenu() {
    // The UI event system keeps no selection, so opening is all there is to do.
    _debugMenu->Open();
}

}  // namespace landrix
