/*
 * Lays the map out from the player's progress and leads from a tap on the current level to its
 * start. Begin creates the map and subscribes to the count of passed levels; each notification
 * runs InitializeLevels, which sets the areas' states, prepares the cameras and starts
 * FocusOnLevelAsync. A tap opens the popup, and its Start result finishes the module through the
 * token. The passed count and LastLevelCleared together tell whether a won level's completion has
 * yet to be played.
 */
#include "Scripts/MainMenu/MainMenuModuleController.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/MainMenu/Camera/CameraFocusController.h"
#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "Scripts/MainMenu/MainMenuToken.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapsConfig.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace landrix {

void MainMenuModuleController::Construct(ICommonSoundPlayer* audioService,
                                         CameraPositionController& cameraPositionController,
                                         CameraFocusController& cameraFocusController,
                                         CameraZoomController& cameraZoomController, MapView::Factory& mapViewFactory,
                                         CommonProfile& commonProfile, MainMenuToken& mainMenuToken,
                                         MapsConfig& mapsConfig, IPanelLoaderT<LevelStartPopup>& levelStartPopupLoader,
                                         PlayerProgressProfile& playerProgressProfile,
                                         Id<"LOADING", IPanelLoaderT<Panel>*> loadingScreen,
                                         CancellationToken& moduleCancellation, LevelsConfig& levelsConfig) {
    _audioService = audioService;
    _cameraPositionController = &cameraPositionController;
    _cameraFocusController = &cameraFocusController;
    _cameraZoomController = &cameraZoomController;
    _mapViewFactory = &mapViewFactory;
    _commonProfile = &commonProfile;
    _mainMenuToken = &mainMenuToken;
    _mapsConfig = &mapsConfig;
    _levelStartPopupLoader = &levelStartPopupLoader;
    _playerProgressProfile = &playerProgressProfile;
    _loadingScreen = loadingScreen.Get();
    _moduleCancellation = moduleCancellation;
    _levelsConfig = &levelsConfig;
}

void MainMenuModuleController::Begin() {
    // Only the first map is used, so an empty list or an unset first entry leaves nothing to show.
    if (_mapsConfig->Maps().empty() || !_mapsConfig->Maps().front()) throw std::logic_error("The menu has no map");
    MapView& map = _mapViewFactory->Create(*_mapsConfig->Maps().front());
    _mapView = &map;
    const std::size_t areas = map.Levels().size();
    if (areas > _levelsConfig->Levels.size()) {
        Log::Error("MainMenu: the map has " + std::to_string(areas) + " level areas but there are only " +
                   std::to_string(_levelsConfig->Levels.size()) + " levels; the areas beyond them stay locked");
    }
    // Begin does not call InitializeLevels itself; the first layout also comes through this
    // subscription.
    _levelsPassedDisposable = _commonProfile->LevelsPassedCount.Subscribe([this](const std::int32_t&) {
        // Starts a fresh set for this layout's click subscription. It must exist before
        // InitializeLevels, which adds to it.
        _levelsDisposable.emplace();
        if (MapView* view = _mapView.Get()) InitializeLevels(*view);
    });
}

// The smaller of the two counts: 12 areas with 10 levels give 10, and the areas at index 10 and 11
// stay locked.
int MainMenuModuleController::PlayableAreas(const MapView& mapView) const {
    return static_cast<int>(std::min(mapView.Levels().size(), _levelsConfig->Levels.size()));
}

void MainMenuModuleController::InitializeLevels(MapView& mapView) {
    const std::vector<LevelArea*> areas = mapView.Levels();
    const int passed = _commonProfile->LevelsPassedCount.Value();
    const int playable = PlayableAreas(mapView);
    if (playable <= 0) throw std::logic_error("The menu's map has no level area");
    const int cleared = _playerProgressProfile->LastLevelCleared;

    // Once every level is passed, the last one stays active: 10 passed with 10 playable areas
    // gives index 9.
    _lastActiveLevelIndex = std::clamp(passed, 0, playable - 1);
    const int current = _lastActiveLevelIndex;
    for (int i = 0; i < current; ++i) {
        LevelArea& area = *areas[static_cast<std::size_t>(i)];
        area.SetLevelNumber(i);
        area.SetLevelState(LevelState::Completed);
        area.SetLevelIslandState(LevelState::Completed);
    }
    LevelArea& active = *areas[static_cast<std::size_t>(current)];
    // The index is read at the moment of the tap, not captured when subscribing.
    _levelsDisposable->Add(active.Clicked().Subscribe([this](const Unit&) {
        ShowLevelStartPopup(_lastActiveLevelIndex).Forget();
    }));
    active.SetLevelNumber(current);
    active.SetLevelState(LevelState::Active);
    // The current island is shown completed only if its own completion is already recorded, as
    // with 10 passed, 10 playable and 9 cleared. With nothing passed it is active whatever the
    // cleared value is.
    active.SetLevelIslandState(passed <= 0 || current != cleared ? LevelState::Active : LevelState::Completed);
    for (int i = current + 1; i < static_cast<int>(areas.size()); ++i) {
        LevelArea& area = *areas[static_cast<std::size_t>(i)];
        area.SetLevelNumber(i);
        area.SetLevelState(LevelState::Locked);
        area.SetLevelIslandState(LevelState::Locked);
    }

    // A level won since the map last played its completion shows its old island until then.
    const int won = passed - 1;
    // With 4 passed and 2 cleared, level 3 was won and not yet played, and the current level is 4,
    // so the result is true. After several wins only the latest is replayed. The last condition
    // requires a further area for the camera to move on to.
    const bool shouldClearPrevLevel = passed > 0 && cleared < won && won < current;
    if (shouldClearPrevLevel) areas[static_cast<std::size_t>(won)]->SetLevelIslandState(LevelState::Active);

    _cameraZoomController->Initialize(mapView.LookZone());
    _cameraPositionController->Initialize(mapView.LookZone());
    FocusOnLevelAsync(shouldClearPrevLevel).Forget();
}

Task<> MainMenuModuleController::FocusOnLevelAsync(bool shouldClearPrevLevel) {
    const CancellationToken token = _moduleCancellation;
    MapView* map = _mapView.Get();
    if (!map) co_return;
    const std::vector<LevelArea*> areas = map->Levels();
    const int won = _commonProfile->LevelsPassedCount.Value() - 1;
    // Held as Ref because the areas are used again after waits.
    Ref<LevelArea> previous(shouldClearPrevLevel ? areas.at(static_cast<std::size_t>(won)) : nullptr);
    Ref<LevelArea> current(areas.at(static_cast<std::size_t>(_lastActiveLevelIndex)));
    CameraFocusController* focus = _cameraFocusController;
    PlayerProgressProfile* progress = _playerProgressProfile;
    // InitializeLevels forgets this task, so nobody awaits it; a cancelled wait simply ends the
    // sequence here.
    try {
        // Begins at the won level if its completion is pending, otherwise at the current one.
        const Vec3 start = (previous ? previous : current)->GetTransform().Position();
        co_await focus->FocusToObjectAsync(start, true, false);
        if (IPanelLoaderT<Panel>* loading = _loadingScreen) {
            const std::function<bool()> loadingShows = [loading] {
                return loading->State().Value() == PanelLoaderState::Showing;
            };
            // Holds the completion back until the loading screen no longer covers the map.
            co_await WaitWhile(loadingShows, token);
        }
        // Without a pending completion the camera is already at the current level.
        if (!previous) co_return;
        const float delay = previous->DurationShowCompleteVfx();
        co_await Delay(delay, token);
        co_await previous->PlayLevelCompletedAnimation(token);
        // Checked again after the waits: a cancelled run leaves LastLevelCleared unchanged, so the
        // completion is still pending at the next layout.
        if (token.IsCancellationRequested() || !current) co_return;
        // Recorded before the camera moves on, so an interrupted move does not bring the animation
        // back.
        progress->LastLevelCleared = won;
        const Vec3 target = current->GetTransform().Position();
        co_await focus->FocusToObjectAsync(target, false, false);
    } catch (const OperationCanceled&) {
    }
}

Task<> MainMenuModuleController::ShowLevelStartPopup(int levelIndex) {
    // The coroutine shares ownership of the flag, so it can still clear it after the waits even if
    // the controller is gone. While the flag is set, further taps are ignored.
    const std::shared_ptr<bool> running = _popupFlowRunning;
    if (*running) co_return;
    *running = true;
    // Token and loader are copied before the first wait, so that the code after it does not need
    // the members until the token has been checked.
    const CancellationToken token = _moduleCancellation;
    IPanelLoaderT<LevelStartPopup>* loader = _levelStartPopupLoader;
    if (_audioService) _audioService->PlayCommonSound(CommonSounds::DefaultClick, true);
    LevelStartPopup::Result result = LevelStartPopup::Result::Close;
    try {
        LevelStartPopup* popup = co_await loader->LoadPanel();
        // A popup that did not load, or a cancelled module, leaves the result at Close and starts
        // nothing.
        if (popup && !token.IsCancellationRequested()) result = co_await popup->ShowAndWaitForResult(levelIndex);
    } catch (...) {
        *running = false;
        // The flag is cleared before the exception goes on; otherwise no later tap could open the
        // popup.
        throw;
    }
    *running = false;
    // StartLevel uses the controller's members, so a cancelled module must not get that far.
    if (token.IsCancellationRequested()) co_return;
    if (result == LevelStartPopup::Result::Start) StartLevel(levelIndex);
}

void MainMenuModuleController::StartLevel(int levelIndex) {
    // The index comes from the clamp in InitializeLevels, which keeps it below the number of
    // levels; at() throws for one outside.
    const LevelData& level = _levelsConfig->Levels.at(static_cast<std::size_t>(levelIndex));
    _mainMenuToken->Finish(CoreModuleArguments(levelIndex, level.IsShowTutorialAfterLevelStart));
}

void MainMenuModuleController::Dispose() {
    // Drops both the click and the count subscriptions, so a later change of progress does not lay
    // the map out again.
    _levelsDisposable.reset();
    _levelsPassedDisposable.Dispose();
}

}  // namespace landrix
