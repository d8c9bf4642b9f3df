/*
 * Runs the game as a chain of modules: StartGame picks the first level or the menu, and PlayMenu
 * and PlayGame then start one another, a finished menu leading to a level and a finished level to
 * a restart or the menu. Construct has to run before StartGame, which uses the services it stores.
 * Both tasks share one failure counter, cleared by a module that ends normally; through
 * RecordFailure it stops the chain at the second failure in a row.
 */
#include "Scripts/CoreIntegration/LandrixApp.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/CoreGameToken.h"
#include "Scripts/CoreIntegration/Analytics/LevelStartEvent.h"
#include "Scripts/CoreIntegration/Audio/AmbienceSounds.h"
#include "Scripts/CoreIntegration/Audio/Music.h"
#include "Scripts/MainMenu/MainMenuToken.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

void LandrixApp::Construct(AudioService& audioService, CommonProfile& commonProfile,
                           IAnalyticsService& analyticsService, const LevelsConfig& levelsConfig) {
    _audioService = &audioService;
    _commonProfile = &commonProfile;
    _analyticsService = &analyticsService;
    _levelsConfig = &levelsConfig;
}

void LandrixApp::BindUnderOwnClass(Container& container) {
    container.Bind<LandrixApp>().FromInstance(*this);
    container.QueueForInject(*this);
}

void LandrixApp::StartGame() {
    Log::Info("landrix: start-up finished, services loaded");
    _audioService->PlaySound(Music::Music, true).Forget();
    if (_commonProfile->LevelsPassedCount.Value() <= 0) {
        PlayGame(CoreModuleArguments(0, false)).Forget();
    } else {
        PlayMenu().Forget();
    }
}

Task<> LandrixApp::PlayMenu() {
    // Taken before the first wait, because the object may be gone afterwards; once the module
    // ends, this token is tested before a member is touched.
    const CancellationToken stopping = GetCancellationTokenOnDestroy();
    _audioService->PlaySound(AmbienceSounds::Menu, true).Forget();
    // Kept for later because co_await is not allowed inside a handler, and the failure path waits
    // for a frame.
    std::exception_ptr failure;
    std::shared_ptr<MainMenuToken> played;
    try {
        played = co_await PlayModule<MainMenuToken>(_menuScene);
    } catch (...) {
        failure = std::current_exception();
    }
    if (stopping.IsCancellationRequested()) co_return;
    if (!failure) {
        _failuresInARow = 0;
        PlayGame(played->Result()).Forget();
        co_return;
    }
    std::string what = "cancelled";
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        what = error.what();
    }
    if (!RecordFailure("the menu can not be played: " + what)) co_return;
    // A frame apart, so failing modules never chain within one frame.
    co_await NextFrame(stopping);
    PlayGame(CurrentLevel()).Forget();
}

Task<> LandrixApp::PlayGame(CoreModuleArguments arguments) {
    const CancellationToken stopping = GetCancellationTokenOnDestroy();
    const CoreModuleArguments level(ClampLevel(arguments.LevelIndexToStart()), arguments.IsShowTutorialAfterLevelStart());
    _audioService->PlaySound(AmbienceSounds::Gameplay, true).Forget();
    // The event numbers levels from 1, so index 0 is logged as 1. A restart passes here again and
    // logs another start.
    const LevelStartEvent started(level.LevelIndexToStart() + 1);
    _analyticsService->LogEvent(started);
    std::string failure;
    std::shared_ptr<CoreGameToken> played;
    try {
        played = co_await PlayModule<CoreGameToken, CoreModuleArguments>(_gameScene, level);
    } catch (const OperationCanceled&) {
        failure = "cancelled";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (stopping.IsCancellationRequested()) co_return;
    // A module that ended with None gives no next step, so it counts as a failure.
    if (failure.empty() && played->Result() == CoreGameModuleResult::None) failure = "it ended without a result";
    if (failure.empty()) {
        _failuresInARow = 0;
        if (played->Result() == CoreGameModuleResult::Restart) {
            PlayGame(level).Forget();
        } else {
            PlayMenu().Forget();
        }
        co_return;
    }
    if (!RecordFailure("level " + std::to_string(level.LevelIndexToStart()) + " can not be played: " + failure))
        co_return;
    co_await NextFrame(stopping);
    if (_commonProfile->LevelsPassedCount.Value() <= 0) {
        PlayGame(CoreModuleArguments(0, false)).Forget();
    } else {
        PlayMenu().Forget();
    }
}

int LandrixApp::ClampLevel(int levelIndex) const {
    const int levels = static_cast<int>(_levelsConfig->Levels.size());
    // With 10 levels, 12 becomes 9 and -1 becomes 0. The inner max keeps the upper bound at 0 for
    // an empty list, since clamp needs a low bound not above the high one.
    return std::clamp(levelIndex, 0, std::max(levels - 1, 0));
}

CoreModuleArguments LandrixApp::CurrentLevel() const {
    // The count of passed levels serves as the next level's index: after 3 passed, index 3 is the
    // fourth level. Once all are passed, the clamp repeats the last.
    return CoreModuleArguments(ClampLevel(_commonProfile->LevelsPassedCount.Value()), false);
}

bool LandrixApp::RecordFailure(const std::string& what) {
    ++_failuresInARow;
    if (_failuresInARow >= 2) {
        Log::Error("landrix: " + what + "; the module before it failed too, so the game stops here");
        return false;
    }
    Log::Error("landrix: " + what);
    return true;
}

}  // namespace landrix
