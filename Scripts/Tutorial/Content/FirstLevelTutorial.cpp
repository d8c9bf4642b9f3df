/*
 * Builds the first level's tutorial as an object tree: the root carries the register, a child
 * carries the LinearTutorial, and its Steps object holds one child per step. LinearTutorial
 * gathers the steps below Steps and plays them in turn, so the order of the calls in BuildContext
 * is the script. The pause button, the messages, the pointing, the drag hint and the vignette are
 * switched by one step and switched back by a later one, so moving or removing a step means
 * looking at its partner too.
 */
#include "Scripts/Tutorial/Content/FirstLevelTutorial.h"

#include "Scripts/CoreGame/CoreIntegration/OrderedTutorialsRegister.h"
#include "Scripts/CoreGame/CoreIntegration/WaitBoardProcessingTutorialStep.h"
#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "Scripts/Tutorial/Steps/ButtonTutorialSteps.h"
#include "Scripts/Tutorial/Steps/FigureHintTutorialSteps.h"
#include "Scripts/Tutorial/Steps/FiguresDraggingTutorialSteps.h"
#include "Scripts/Tutorial/Steps/PrepareTutorialStepsTutorialStep.h"
#include "Scripts/Tutorial/Steps/ShowVignetteOnBuildingTutorialStep.h"
#include "Scripts/Tutorial/Steps/TutorialScreenTutorialSteps.h"
#include "Scripts/Tutorial/Steps/WaitForFigureCorrectPositionTutorialStep.h"
#include "Scripts/Tutorial/Steps/WaitTapToContinueTutorialStep.h"
#include "Scripts/CoreGame/FigureControls/IFigureLandController.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace landrix::FirstLevelTutorial {
namespace {

// The marked cells: a flat yellow plate as big as the square, just above the ground.
const Prefab& TargetHighlight() {
    // Built once and kept for the program's life, because the waiting step is given only the
    // address of this template.
    static const Prefab highlight("TutorialTargetHighlight", [](GameObject& root) {
        auto mesh = std::make_shared<Mesh>(MeshPrimitives::Box(Vec3(1.9f, 0.04f, 1.9f), Color32(255, 220, 80, 150)));
        root.AddComponent<MeshRenderer>().SetMesh(std::move(mesh));
    });
    return highlight;
}

template <class TStep>
TStep& Step(Transform& steps, const char* name) {
    // The component is injected before the caller fills in its content fields through the returned
    // reference.
    return AddInjectedComponent<TStep>(GameObject::Create(name, &steps));
}

}  // namespace

void BuildContext(GameObject& root) {
    auto& tutorials = root.AddComponent<OrderedTutorialsRegister>();
    GameObject& tutorialObject = GameObject::Create("FirstLevelTutorial", &root.GetTransform());
    auto& tutorial = AddInjectedComponent<LinearTutorial>(tutorialObject);
    tutorial._analyticAndSaveId = SaveId;
    // LevelTutorialContext initializes this register after injection, which queues the tutorials
    // listed here.
    tutorials._tutorialsOrder = {&tutorial};
    Transform& steps = GameObject::Create("Steps", &tutorialObject.GetTransform()).GetTransform();
    tutorial._rootSteps = &steps;

    Step<PrepareTutorialStepsTutorialStep>(steps, "PrepareScreen");
    Step<DisableButtonTutorialStep>(steps, "DisablePause")._buttonId = CoreLevelScreens::PauseButtonTutorialId;
    auto& dragMessage = Step<ShowTutorialMessageTutorialStep>(steps, "ShowDragMessage");
    dragMessage._messageKey = "tutorial.drag_figure";
    // Four steps send an event, in play order drag_message, square_on_target, windmill_explained
    // and finished, so the last one logged tells how far the player came.
    dragMessage._isSendAnalytic = true;
    dragMessage._analyticEventId = "drag_message";
    auto& pointAtSquare = Step<EnableShowDragOnFigureTutorialStep>(steps, "PointAtSquare");
    pointAtSquare._targetFigureRelief = ReliefType::Plain;
    pointAtSquare._targetFigureType = FigureType::ShapeO;
    Step<EnableFigureDragHintTutorialStep>(steps, "ShowDragHint");
    Step<ForbidLandFigureTutorialStep>(steps, "ForbidLanding");
    // The square's top-left cell is the third of the first row: it covers the two cells right of
    // the windmill at the second cell of the second row, and two more.
    auto& target = Step<WaitForFigureCorrectPositionTutorialStep>(steps, "WaitSquareOnTarget");
    target._highlightObjectTemplate = &TargetHighlight();
    // Counted from one, the two by two square at (3, 1) covers (3, 1), (4, 1), (3, 2) and (4, 2);
    // the last two lie right of the windmill at (2, 2).
    target._desiredTopLeftCornerPosition = Vec2Int(3, 1);
    target._figureSize = Vec2Int(2, 2);
    target._isSendAnalytic = true;
    target._analyticEventId = "square_on_target";
    Step<DropFigureTutorialStep>(steps, "DropSquare");
    Step<DisableShowDragOnFigureTutorialStep>(steps, "StopPointing");
    Step<DisableFigureDragHintTutorialStep>(steps, "HideDragHint");
    Step<HideTutorialMessageTutorialStep>(steps, "HideDragMessage");
    auto& windmill = Step<ShowVignetteOnBuildingTutorialStep>(steps, "VignetteOnWindmill");
    windmill._reliefType = ReliefType::BuildingWindmill;
    // The mask shrinks from scale 4 to scale 1 in width and height, closing in on the building.
    windmill._startMaskScale = Vec3(4.0f, 4.0f, 1.0f);
    windmill._endMaskScale = Vec3(1.0f, 1.0f, 1.0f);
    windmill._showDuration = 0.5f;
    Step<WaitBoardProcessingTutorialStep>(steps, "WaitBoardSettles");
    auto& windmillMessage = Step<ShowTutorialMessageTutorialStep>(steps, "ShowWindmillMessage");
    windmillMessage._messageKey = "tutorial.building_takes_land";
    auto& tap = Step<WaitTapToContinueTutorialStep>(steps, "WaitTap");
    tap._isSendAnalytic = true;
    tap._analyticEventId = "windmill_explained";
    Step<HideTutorialMessageTutorialStep>(steps, "HideWindmillMessage");
    Step<HideVignetteTutorialStep>(steps, "HideVignette");
    auto& done = Step<EnableButtonTutorialStep>(steps, "EnablePause");
    done._buttonId = CoreLevelScreens::PauseButtonTutorialId;
    // This is the eighteenth and last step, index 17, and the only one saved. A player who leaves
    // earlier starts again from the first step; once 17 is stored, the next play replays all
    // eighteen completions and runs nothing.
    done._isSaveStep = true;
    done._isWriteProfilesToDisk = true;
    done._isSendAnalytic = true;
    done._analyticEventId = "finished";
}

}  // namespace landrix::FirstLevelTutorial
