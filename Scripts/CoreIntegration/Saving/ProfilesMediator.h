#pragma once

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class ApplicationConfig;
class ProfileSaverService;

// The game's "save everything now" and its auto-save timer. Once started, the timer counts scaled
// frame time (so it stands still at time scale 0) and saves every profile each
// ApplicationConfig::AutoSaveCooldown seconds; a cooldown of 0 or less keeps it from saving.
class ProfilesMediator final : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    void Construct(ApplicationConfig& applicationConfig, ProfileSaverService& profileSaverService);

    void Initialize() override {}
    void Dispose() override;

    // Saves every profile section and uploads the game state; the timer counts again from 0.
    void Save();
    // Starts the timer; later calls do nothing.
    void TryStartTimer();

private:
    void Step();

    ApplicationConfig* _applicationConfig = nullptr;
    ProfileSaverService* _profileSaverService = nullptr;
    Subscription _updateDisposable;
    float _timer = 0.0f;
    bool _isTimerStarted = false;
};

}  // namespace landrix
