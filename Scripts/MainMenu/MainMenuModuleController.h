#pragma once

#include <memory>
#include <optional>

#include "Scripts/MainMenu/Map/MapView.h"
#include "core/Core/Modules/IBeginable.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Id.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CameraFocusController;
class CameraPositionController;
class CameraZoomController;
class CommonProfile;
class ICommonSoundPlayer;
class LevelStartPopup;
class MainMenuToken;
class MapView;
class Panel;
class PlayerProgressProfile;
struct LevelsConfig;
struct MapsConfig;
template <class TPanel>
class IPanelLoaderT;

// The menu module: makes the island map, lays its markers out as completed, current or locked
// from the player's progress (again whenever the passed-levels count changes), points the camera
// at the current level, plays the completion of a level won since the map was last shown, opens
// the level-start popup when the current marker is tapped and finishes the module's token with
// the level to play.
class MainMenuModuleController final : public IBeginable, public IDisposable {
public:
    LANDRIX_INTERFACES(IBeginable, IDisposable);

    // The sound player is optional (no click sound without it), and so is the loading screen's
    // loader (without it the focus does not wait for the loading screen).
    void Construct(ICommonSoundPlayer* audioService, CameraPositionController& cameraPositionController,
                   CameraFocusController& cameraFocusController, CameraZoomController& cameraZoomController,
                   MapView::Factory& mapViewFactory, CommonProfile& commonProfile, MainMenuToken& mainMenuToken,
                   MapsConfig& mapsConfig, IPanelLoaderT<LevelStartPopup>& levelStartPopupLoader,
                   PlayerProgressProfile& playerProgressProfile, Id<"LOADING", IPanelLoaderT<Panel>*> loadingScreen,
                   CancellationToken& moduleCancellation, LevelsConfig& levelsConfig);

    void Begin() override;
    void Dispose() override;

    MapView* Map() const { return _mapView.Get(); }
    // The one level whose marker answers taps.
    int LastActiveLevelIndex() const { return _lastActiveLevelIndex; }

private:
    void InitializeLevels(MapView& mapView);
    Task<> FocusOnLevelAsync(bool shouldClearPrevLevel);
    Task<> ShowLevelStartPopup(int levelIndex);
    void StartLevel(int levelIndex);
    // Areas the menu lays out: the map's, but never more than there are levels.
    int PlayableAreas(const MapView& mapView) const;

    ICommonSoundPlayer* _audioService = nullptr;
    CameraPositionController* _cameraPositionController = nullptr;
    CameraFocusController* _cameraFocusController = nullptr;
    CameraZoomController* _cameraZoomController = nullptr;
    MapView::Factory* _mapViewFactory = nullptr;
    CommonProfile* _commonProfile = nullptr;
    MainMenuToken* _mainMenuToken = nullptr;
    MapsConfig* _mapsConfig = nullptr;
    IPanelLoaderT<LevelStartPopup>* _levelStartPopupLoader = nullptr;
    PlayerProgressProfile* _playerProgressProfile = nullptr;
    IPanelLoaderT<Panel>* _loadingScreen = nullptr;
    CancellationToken _moduleCancellation;
    LevelsConfig* _levelsConfig = nullptr;

    Ref<MapView> _mapView;
    int _lastActiveLevelIndex = 0;
    std::optional<CompositeDisposable> _levelsDisposable;
    Subscription _levelsPassedDisposable;
    // Set while a tap's popup flow runs: a second tap meanwhile opens nothing.
    std::shared_ptr<bool> _popupFlowRunning = std::make_shared<bool>(false);
};

}  // namespace landrix
