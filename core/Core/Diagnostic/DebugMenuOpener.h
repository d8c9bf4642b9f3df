#pragma once

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Id.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class CanvasGroup;
class DebugMenu;
class GameObject;
class VersionPanel;

// Opens the debug menu on a developer's gesture: a click of the version panel's debug button, the
// release of F8, exactly three touches held for more than 1.5 seconds of game time, or a shake of
// the device while shake detection is on. Only the button opens a menu that is already open.
class DebugMenuOpener final : public IInitializable, public ITickable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, ITickable, IDisposable);

    static constexpr float AccelerometerUpdateInterval = 1.0f / 60.0f;
    static constexpr float LowPassKernelWidthInSeconds = 1.0f;
    static constexpr double TouchHoldSeconds = 1.5;

    void Construct(DebugMenu& debugMenu, VersionPanel& versionPanel, Id<"DEBUG_BACKGROUND", CanvasGroup> background);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OpenMenu();

    CompositeDisposable _disposables;
    DebugMenu* _debugMenu = nullptr;
    VersionPanel* _versionPanel = nullptr;
    GameObject* _sceneObject = nullptr;
    double _lastTapTime = 0.0;
    float _shakeDetectionThreshold = 2.0f;
    float _lowPassFilterFactor = 0.0f;
    Vec3 _lowPassValue;
};

}  // namespace landrix
