/*
 * Puts the map tutorial together below the map's root: a LinearTutorial, a Steps object under it
 * and seven steps, played in the order they are created. The caller's map view and drag detector
 * are handed straight to the steps that are given them here, so the tutorial works on the map it
 * was built for.
 */
#include "Scripts/Tutorial/Content/MapTutorial.h"

#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "Scripts/Tutorial/MetaMap/DragGestureTutorialSteps.h"
#include "Scripts/Tutorial/MetaMap/PanelStateTutorialSteps.h"
#include "Scripts/Tutorial/MetaMap/ShowClickOnCurrentIslandTutorialStep.h"
#include "Scripts/Tutorial/Steps/PrepareTutorialStepsTutorialStep.h"
#include "Scripts/Tutorial/Steps/WaitClickByUiObject.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix::MapTutorial {
namespace {

template <class TStep>
TStep& Step(Transform& steps, const char* name) {
    return AddInjectedComponent<TStep>(GameObject::Create(name, &steps));
}

}  // namespace

void Build(GameObject& mapRoot, MapView& mapView, DragGestureDetector& dragGestureDetector) {
    GameObject& tutorialObject = GameObject::Create("MapTutorial", &mapRoot.GetTransform());
    auto& tutorial = AddInjectedComponent<LinearTutorial>(tutorialObject);
    tutorial._analyticAndSaveId = SaveId;
    tutorial._isFirstMapOnly = true;
    Transform& steps = GameObject::Create("Steps", &tutorialObject.GetTransform()).GetTransform();
    tutorial._rootSteps = &steps;
    // Nothing is queued here: the map keeps this pointer and registers the tutorial itself.
    mapView._linearTutorial = &tutorial;

    Step<WaitHideLoadingPanelTutorialStep>(steps, "WaitLoadingGone");
    Step<PrepareTutorialStepsTutorialStep>(steps, "PrepareScreen");
    // The drag is stopped before the hand appears, so the marker it points at stays in place.
    Step<DisableDragGestureTutorialStep>(steps, "HoldTheMap")._dragGestureDetector = &dragGestureDetector;
    auto& point = Step<ShowClickOnCurrentIslandTutorialStep>(steps, "PointAtCurrentLevel");
    point._mapView = &mapView;
    point._isSendAnalytic = true;
    point._analyticEventId = "point_at_level";
    Step<WaitOpenLevelStartPopupTutorialStep>(steps, "WaitLevelStartPopup");
    Step<EnableDragGestureTutorialStep>(steps, "ReleaseTheMap");
    auto& play = Step<WaitClickByUiObject>(steps, "WaitPlay");
    play._tutorialObjectId = LevelStartPopup::PlayButtonTutorialId;
    play._isShowPointer = true;
    // Index 6 is the only saved step. A player who quits before tapping play starts over at the
    // first step, and point_at_level can be logged again; after the tap, the next play replays
    // seven completions and runs no step.
    play._isSaveStep = true;
    play._isWriteProfilesToDisk = true;
    play._isSendAnalytic = true;
    play._analyticEventId = "play";
}

}  // namespace landrix::MapTutorial
