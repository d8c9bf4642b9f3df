/*
 * Joins the turn world to the input, drag, hint and drawing parts, so that a test can play with
 * pointer positions alone. Press, MoveTo and Release put an event into the scripted pointer and
 * run frames. From there it passes through the input handler to the drag handler and on to the
 * figure controller, which works with the grid, the hints and the landing visualizer. Members are
 * wired by reference in declaration order, the constructor then sets looks and settings and
 * initializes the hints, and the destructor stops the running work before the members go.
 */
#pragma once

// The board played by hand in tests: the turn world of TurnFixture.h seen by the board's tilted
// perspective camera, drawn by the board's views, with the drag stack, the landing, the preview
// and every hint wired as a level wires them, input fed by scripted pointer frames, and a HUD
// canvas for the resource icons. Frames are 1/60 s on a manual clock.

#include <algorithm>
#include <memory>
#include <vector>

#include "Scripts/CoreGame/DragAndDrop/DragAndDropConfig.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/FigureControls/CurrentFigureController.h"
#include "Scripts/CoreGame/FigureControls/CurrentFigureControllerConfig.h"
#include "Scripts/CoreGame/FigureControls/ITilesSoundPlayer.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingConfig.h"
#include "Scripts/CoreGame/FigureLanding/FigureLandingVisualizer.h"
#include "Scripts/CoreGame/Figures/FigureView.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"
#include "Scripts/CoreGame/Inputs/GameInputHandler.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingAvailableCellsHighlightsController.h"
#include "Scripts/CoreGame/LandPositionHighlight/BuildingEffectAreaHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/IResourceHintsParent.h"
#include "Scripts/CoreGame/LandPositionHighlight/LandPositionHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintController.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintFactory.h"
#include "Scripts/CoreGame/LevelEnvironment/BoardView.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "simulation/BoardPointer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/RenderScenes.h"
#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix::testing {

// Keeps the sounds in the order they were asked for, repeats included, so tests can check both
// which sounds were played and how often.
class RecordingTilesSounds final : public ITilesSoundPlayer {
public:
    void Play(TilesSounds sound) override { played.push_back(sound); }
    int Count(TilesSounds sound) const { return static_cast<int>(std::count(played.begin(), played.end(), sound)); }
    std::vector<TilesSounds> played;
};

// Hands out one camera and reports no blend at any time. It holds a reference, so the camera must
// outlive it.
class FixedCameraProvider final : public ICameraStateProvider {
public:
    explicit FixedCameraProvider(Camera& camera) : _camera(camera) {}
    Camera* WorldCamera() const override { return &_camera; }
    bool IsBlending() const override { return false; }

private:
    Camera& _camera;
};

class HudHintsParent final : public IResourceHintsParent {
public:
    Transform* ComboHintsContainer() const override { return container; }
    // Null until the constructor of BoardPlayWorld points it at the HUD rect.
    Transform* container = nullptr;
};

inline ResourcesViewsConfig MakeResourcesViewsConfig() {
    ResourcesViewsConfig config;
    config.ItemsData = {{ResourceType::Food, "Sprites/Resources/Food"}, {ResourceType::Wood, "Sprites/Resources/Wood"},
                        {ResourceType::Stone, "Sprites/Resources/Stone"}, {ResourceType::Water, "Sprites/Resources/Water"}};
    return config;
}

// Buildings' and preview tiles' colours of the shipped content.
inline void AddShippedHintLooks(BuildingsConfig& config) {
    config.HighlightObjectOffset = Vec3(0.0f, 0.17f, 0.0f);
    config.AvailableCellOffset = Vec3(0.0f, 0.55f, 0.0f);
    config.AvailableCellHighlightColorsData = {{ReliefType::Plain, Color(1.0f, 0.85f, 0.3f, 1.0f)},
                                               {ReliefType::Forest, Color(0.35f, 0.8f, 0.35f, 1.0f)},
                                               {ReliefType::Mountains, Color(0.7f, 0.7f, 0.75f, 1.0f)},
                                               {ReliefType::River, Color(0.3f, 0.6f, 1.0f, 1.0f)}};
    config.LookAtCameraConfig.LookAtCameraRotation = Quaternion::Euler(58.0f, 0.0f, 0.0f);
}

// Mesh keys as the shipped land content names them, so the board draws its tray boxes and its
// landed relief.
inline void UseShippedMeshKeys(ReliefsConfig& reliefs) {
    // Both lists are replaced, not added to, so the short keys of MakeReliefsConfig are gone
    // afterwards. A land named Forest gets Meshes/Relief/Forest/Box_01 as its first box.
    for (auto& data : reliefs.ReliefMeshesData) {
        const std::string land = "Meshes/Relief/" + std::string(ToString(data.ReliefType));
        data.BoxMeshes = {land + "/Box_01", land + "/Box_02"};
        data.ReliefMeshes = {land + "/Land_01", land + "/Land_02", land + "/Land_03"};
    }
}

struct BoardPlayWorld {
    // Used both for the board view and for the mask of the drag settings. The two must match for a
    // press to find a figure.
    static constexpr int FiguresLayer = 8;

    explicit BoardPlayWorld(Vec2Int cells = Vec2Int(5, 5), int screenWidth = 540, int screenHeight = 960)
        : world(cells, 1.0 / 60.0) {
        // The screen size is global state. The destructor resets it so that the next test does not
        // inherit it.
        Screen::SetResolution(screenWidth, screenHeight);
        // Looks and mesh keys are filled in before the Initialize calls below, so that whatever
        // those read from the configs is already there.
        AddShippedHintLooks(world.board.buildings);
        UseShippedMeshKeys(world.board.reliefs);
        camera.SetOrthographic(false);
        camera.SetBackgroundColor(Color(0.55f, 0.78f, 0.92f, 1.0f));
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        PlaceBoardCamera(camera, world.board.size);
        // A global pointer to a member of this world, cleared again in the destructor so that it
        // does not outlive the raycaster.
        InputUtility::SetUiGraphicRaycaster(&raycaster);
        hintsParent.container = &hud.GetTransform();
        preview.Initialize();
        hintFactory.Initialize();
        effectArea.Initialize();
        availableCells.Initialize();
        visualizer.Initialize();
        dragConfig.ObjectLayerMask = LayerMask::Bit(FiguresLayer);
        dragConfig.SpeedLerp = 60.0f;  // a held figure reaches the pointer in one frame
    }
    // Runs while all members still exist. The drag is disposed first, then the level token is
    // cancelled, so that landings and flights stop before the objects they work on are destroyed.
    ~BoardPlayWorld() {
        drag.Dispose();
        world.level.Cancel();
        InputUtility::SetUiGraphicRaycaster(nullptr);
        Screen::Reset();
    }
    // The members refer to one another, so those of a copy would still point into the original.
    BoardPlayWorld(const BoardPlayWorld&) = delete;
    BoardPlayWorld& operator=(const BoardPlayWorld&) = delete;

    // A draggable tray figure dressed in box meshes, at the tray slot, half size.
    Figure& TrayFigure(FigureType type, ReliefType relief, float slotX = 0.0f) {
        auto& figure = world.board.factory.Create(world.board.figures.GetFigureData(type)->Prefab, relief, true, true);
        figure.SetPosition(TrayCenter(world.board.size) + Vec3(slotX, 0.0f, 0.0f));
        figure.SetLocalScale(Vec3(0.5f, 0.5f, 0.5f));
        figure.SetColliderSize(Vec2(4.0f, 4.0f));
        // Comes last, when the figure has its place, scale and collider size, so the view meets it
        // in its final state.
        view.Sync();
        return figure;
    }

    Vec2 ScreenOf(Vec3 point) const { return Pointer().ScreenOf(point); }
    // Where the pointer goes for the figure's first block to snap onto the cell.
    Vec2 PointerForCell(const Figure& figure, Vec2Int cell) const { return Pointer().PointerForCell(figure, cell); }
    // Built anew on each call from the camera, grid and drag settings that the drag itself works
    // with, so a change to any of them is followed. It only computes positions. The member named
    // pointer is the one that sends events.
    simulation::BoardPointer Pointer() const { return {camera, world.board.grid, dragConfig}; }

    // A pointer frame: the event is seen from the next frame's EarlyUpdate.
    void Press(Vec2 at) {
        pointer.Press(0, at);
        world.loop.Frame();
    }
    // Sends one move and then runs the frames with the pointer at rest, which gives hints and
    // animations time to go on during a drag.
    void MoveTo(Vec2 at, int frames = 1) {
        pointer.Move(0, at);
        world.loop.Frames(frames);
    }
    // Runs a single frame. To see the end of a landing that plays over time, call Frames
    // afterwards.
    void Release(Vec2 at) {
        pointer.Release(0, at);
        world.loop.Frame();
    }
    void Frames(int count) { world.loop.Frames(count); }

    // Declared first, so it is built before everything that uses its board, loop and level token,
    // and destroyed after all of it.
    TurnWorld world;
    // The turn world sets up the main camera, so it has to exist before this line dereferences it.
    Camera& camera = *Camera::Main();
    Input input{world.loop.loop};
    ScriptedInput pointer;
    // Ties the scripted pointer to the input. As it is declared after both, it is destroyed before
    // either of them.
    Subscription source = input.AddSource(pointer);
    // The lambda is called on the spot, so the object already has its rect and canvas when the
    // next initializers add a raycaster and a child to it.
    GameObject& hudObject = [] () -> GameObject& {
        GameObject& object = GameObject::Create("HUD");
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        return object;
    }();
    GraphicRaycaster& raycaster = hudObject.AddComponent<GraphicRaycaster>();
    RectTransform& hud = RenderScenes::MakeRect("ComboHints", hudObject.GetTransform(),
                                                Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    HudHintsParent hintsParent;
    MonoPoolsManager pools;
    BoardHintTemplates templates{world.board.figures};
    LandPositionHighlightConfig highlightConfig = LandPositionHighlightConfig::FromTemplates(templates);
    LandPositionHighlightController preview{highlightConfig};
    ResourcesViewsConfig resourcesViews = MakeResourcesViewsConfig();
    WorldToUIConverter converter{hud};
    // One factory and one set of pools serve both the effect area and the resource hints, so their
    // icons come from the same place.
    TerraformResourceHintFactory hintFactory{world.board.buildings, templates, converter, hintsParent, pools,
                                             resourcesViews, ResourceIconSprite};
    BuildingEffectAreaHighlightController effectArea{world.board.buildings, world.board.grid, pools, templates, hintFactory};
    TerraformResourceHintController resourceHints{world.board.buildings, world.board.grid, world.terraforming, pools,
                                                  templates, hintFactory};
    BuildingAvailableCellsHighlightsController availableCells{world.board.buildings, world.board.grid, pools, templates};
    RecordingTilesSounds sounds;
    FigureLandingConfig landingConfig;
    // Takes the level's token, so cancelling the level also ends a landing that is under way.
    FigureLandingVisualizer visualizer{landingConfig, world.board.reliefs, sounds, pools, world.board.meshRandom,
                                       world.level.Token()};
    CurrentFigureControllerConfig figureConfig;
    // The preview and the hints go in as one list and the controller handles them alike. A new
    // hint has to be added here to take part in a drag.
    CurrentFigureController controller{sounds,
                                       {preview, effectArea, resourceHints, availableCells},
                                       world.board.grid,
                                       figureConfig,
                                       nullptr,
                                       visualizer};
    GameInputDisabler disabler;
    GameInputHandler inputHandler{input, disabler};
    DragAndDropConfig dragConfig;
    FixedCameraProvider cameras{camera};
    DragAndDropHandler drag{inputHandler, dragConfig, cameras, controller};
    BoardView& view = BoardView::Create(world.board.size, world.board.factory, &world.flyAway, FiguresLayer);
};

}  // namespace landrix::testing
