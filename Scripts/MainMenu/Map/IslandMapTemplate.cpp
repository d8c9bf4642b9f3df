/*
 * Makes a prefab whose callback builds one island map: the look zone, the level areas, the path
 * line, the input layer and the tutorial. Island meshes are put together from faces and primitives
 * in the island's own space, stacked upwards from the water at height 0. As parts are created,
 * their addresses are stored in the level area or the map view that drives them later. Areas are
 * appended in content order, so a position in the view's list is also the level's index.
 */
#include "Scripts/MainMenu/Map/IslandMapTemplate.h"

#include <cmath>
#include <string>

#include "Scripts/CoreIntegration/Configs/LookAtCameraConfig.h"
#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "Scripts/MainMenu/Camera/LookAtCamera.h"
#include "Scripts/MainMenu/Gestures/DragGestureDetector.h"
#include "Scripts/Tutorial/Content/MapTutorial.h"
#include "Scripts/MainMenu/Gestures/IDragGestureListener.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "Scripts/MainMenu/Map/CompletionSparkles.h"
#include "Scripts/MainMenu/Map/ConnectLevelAreaLine.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/MapContent.h"
#include "Scripts/MainMenu/Map/MapView.h"
#include "Scripts/MainMenu/Map/ThrowIPointerClickHandlerByRaycastFromCamera.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix::IslandMapTemplate {
namespace {

// The palette of the island art.
constexpr Color32 Shallows{92, 176, 214, 255};
constexpr Color32 Sand{236, 211, 150, 255};
constexpr Color32 Cliff{196, 160, 104, 255};
constexpr Color32 Fog{150, 158, 160, 255};
constexpr Color32 Rock{112, 116, 120, 255};
constexpr Color32 Grass{112, 186, 82, 255};
constexpr Color32 Leaves{58, 140, 64, 255};
constexpr Color32 Trunk{122, 84, 52, 255};
constexpr Color32 Wall{246, 236, 214, 255};
constexpr Color32 Roof{206, 74, 58, 255};
constexpr Color32 PathColor{250, 236, 196, 255};
constexpr Color32 Pin{255, 206, 48, 255};
constexpr Color32 Spark{255, 244, 170, 255};
constexpr Color32 Glow{255, 186, 72, 255};

// The beach lies at 0.3 and the inland top at 0.36, the height on which rocks, cottage and tree
// are placed.
constexpr float IslandHeight = 0.3f;
constexpr float TopHeight = 0.06f;
// Shared by the walls, rings, discs and spark circles, so changing it alters the face count of
// each island as well as the number of sparks.
constexpr int Segments = 14;

Matrix4x4 At(Vec3 position, Quaternion rotation = Quaternion::identity) {
    return Matrix4x4::TRS(position, rotation, Vec3::one);
}

GameObject& Solid(Transform& parent, const std::string& name, Mesh mesh) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<MeshRenderer>().SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    return object;
}

// The point of a circle of `radius` at height `y`, `step` of `Segments` steps round.
Vec3 OnCircle(float radius, float y, int step) {
    // Step 0 lies on +x and step 7 of 14 on -x. Step 14 is a full turn and lands on step 0 again,
    // so loops can pass i + 1 without wrapping the index.
    const float angle = 2.0f * Mathf::PI * static_cast<float>(step) / static_cast<float>(Segments);
    return Vec3(radius * std::cos(angle), y, radius * std::sin(angle));
}

// The renderer has no depth buffer: flat round shapes are cut into slices, rings and wall
// pieces small enough for the painter's sort, and the island's layers never overlap.
void AddWall(Mesh& mesh, float radius, float bottom, float top, Color32 color) {
    // One upright quad for each step. The last argument is a point on the axis at half the wall's
    // height, whereas the flat shapes below pass a point one unit under their surface.
    for (int i = 0; i < Segments; ++i) {
        mesh.AddFace({OnCircle(radius, bottom, i), OnCircle(radius, bottom, i + 1), OnCircle(radius, top, i + 1),
                      OnCircle(radius, top, i)},
                     {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, color, Vec3(0, (bottom + top) * 0.5f, 0));
    }
}

// One flat quad for each step between the two radii. The middle stays open, which lets another
// layer fill it without overlapping.
void AddRing(Mesh& mesh, float inner, float outer, float y, Color32 color) {
    for (int i = 0; i < Segments; ++i) {
        mesh.AddFace({OnCircle(inner, y, i), OnCircle(outer, y, i), OnCircle(outer, y, i + 1), OnCircle(inner, y, i + 1)},
                     {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, color, Vec3(0, y - 1.0f, 0));
    }
}

// A fan of triangles that share the centre point, closing the circle that a ring would leave open.
void AddDisc(Mesh& mesh, float radius, float y, Color32 color) {
    for (int i = 0; i < Segments; ++i) {
        mesh.AddFace({Vec3(0, y, 0), OnCircle(radius, y, i), OnCircle(radius, y, i + 1)},
                     {Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(1, 0)}, color, Vec3(0, y - 1.0f, 0));
    }
}

// The island itself, the same before and after: shallows round a sandy cliff with a beach.
Mesh IslandBase(float radius) {
    Mesh mesh;
    // For a radius of 2 the shallows reach from 2 to 2.4 at water level and the beach from 1.6 to
    // 2 on top of the cliff. Inside 1.6 nothing is drawn here, because Ground covers that part.
    AddRing(mesh, radius, radius + 0.4f, 0.0f, Shallows);
    AddWall(mesh, radius, 0.0f, IslandHeight, Cliff);
    AddRing(mesh, radius * 0.8f, radius, IslandHeight, Sand);
    return mesh;
}

// The island's inland, raised a little over the beach, on which its look stands.
Mesh Ground(float radius, Color32 color) {
    Mesh mesh;
    // The factor 0.8 must match the inner edge of the beach in IslandBase: a smaller one leaves a
    // gap, a larger one makes the layers overlap.
    AddWall(mesh, radius * 0.8f, IslandHeight, IslandHeight + TopHeight, color);
    AddDisc(mesh, radius * 0.8f, IslandHeight + TopHeight, color);
    return mesh;
}

// Before completion: grey, foggy ground with a few rocks.
Mesh BlockedLook(float radius) {
    Mesh mesh = Ground(radius, Fog);
    const float top = IslandHeight + TopHeight;
    // Each rock is lifted by half its height, 0.275 for 0.55 and 0.19 for 0.38, so that its base
    // rests on the ground. The sideways offsets scale with the radius, but the rocks keep their
    // size.
    mesh.Append(MeshPrimitives::Pyramid(Vec3(0.5f, 0.55f, 0.5f), Rock), At(Vec3(-radius * 0.35f, top + 0.275f, radius * 0.2f)));
    mesh.Append(MeshPrimitives::Pyramid(Vec3(0.36f, 0.38f, 0.36f), Rock), At(Vec3(radius * 0.4f, top + 0.19f, radius * 0.3f)));
    return mesh;
}

// After completion: a meadow with a cottage and a tree.
Mesh CompletedLook(float radius) {
    Mesh mesh = Ground(radius, Grass);
    const float top = IslandHeight + TopHeight;
    const Vec3 house(-radius * 0.35f, top, radius * 0.25f);
    mesh.Append(MeshPrimitives::Box(Vec3(0.5f, 0.36f, 0.44f), Wall), At(house + Vec3(0, 0.18f, 0)));
    // The roof's centre is the wall height of 0.36 plus half the roof's own 0.3, which gives 0.51.
    // Changing the height of the walls means moving the roof too.
    mesh.Append(MeshPrimitives::Prism(Vec3(0.62f, 0.3f, 0.52f), Roof),
                At(house + Vec3(0, 0.51f, 0), Quaternion::Euler(0, 90, 0)));
    const Vec3 tree(radius * 0.42f, top, radius * 0.3f);
    mesh.Append(MeshPrimitives::Cylinder(0.07f, 0.3f, 6, Trunk), At(tree + Vec3(0, 0.15f, 0)));
    // The trunk ends at 0.3, and half the crown's height of 0.6 is added to that, so the cone
    // starts where the trunk stops.
    mesh.Append(MeshPrimitives::Cone(0.3f, 0.6f, 8, Leaves), At(tree + Vec3(0, 0.6f, 0)));
    return mesh;
}

// The sparks of a completion effect: small diamonds on a circle.
Mesh SparkRing(float radius, Color32 color) {
    Mesh mesh;
    for (int i = 0; i < Segments; ++i) {
        // The remainder by 3 lifts neighbouring sparks by 0, 0.15 and 0.3 in turn, so the ring is
        // not flat.
        const Vec3 at = OnCircle(radius, 0.0f, i) + Vec3(0, (i % 3) * 0.15f, 0);
        // A diamond is two pyramids base to base: one raised by half its height of 0.2, the other
        // turned upside down and lowered by the same amount.
        mesh.Append(MeshPrimitives::Pyramid(Vec3(0.16f, 0.2f, 0.16f), color), At(at + Vec3(0, 0.1f, 0)));
        mesh.Append(MeshPrimitives::Pyramid(Vec3(0.16f, 0.2f, 0.16f), color),
                    At(at - Vec3(0, 0.1f, 0), Quaternion::Euler(180, 0, 0)));
    }
    return mesh;
}

// The pin over the current level: a cone pointing down at the badge.
Mesh PinMesh() {
    Mesh mesh;
    mesh.Append(MeshPrimitives::Cone(0.28f, 0.5f, 10, Pin), At(Vec3::zero, Quaternion::Euler(180, 0, 0)));
    return mesh;
}

// The badge with the level's number, facing the camera: a tinted disc and the number on a small
// world canvas in front of it.
void NumberBadge(GameObject& area, LevelArea& level) {
    GameObject& root = GameObject::Create("LevelNumber", &area.GetTransform());
    root.GetTransform().SetLocalPosition(Vec3(0, 1.05f, -0.1f));
    // The billboards store a pointer to this configuration, so it has to outlive them. Being
    // static, it is also shared by the badges of all areas.
    static const LookAtCameraConfig facing{Quaternion::Euler(CameraTilt, 0, 0)};
    auto& billboard = root.AddComponent<LookAtCamera>();
    billboard._whenApply = WhenApply::Created;
    billboard._config = &facing;
    GameObject& disc = GameObject::Create("Background", &root.GetTransform());
    auto& sprite = disc.AddComponent<SpriteRenderer>();
    // The kit's white knob: a round, outlined disc that takes the state's tint.
    sprite.SetSprite(UiKitSprites::SwitchKnob(true));
    disc.GetTransform().SetLocalScale(Vec3(1.2f, 1.2f, 1.2f));

    GameObject& canvasObject = GameObject::Create("NumberCanvas", &root.GetTransform());
    auto& canvasRect = canvasObject.AddComponent<RectTransform>();
    canvasRect.SetSizeDelta(Vec2(100, 100));
    canvasObject.GetTransform().SetLocalPosition(Vec3(0, 0, -0.02f));
    // Scales the 100 by 100 canvas down to 1 by 1 in the badge's space, a little smaller than the
    // disc's scale of 1.2. The font size of 48 is in canvas units and shrinks with it.
    canvasObject.GetTransform().SetLocalScale(Vec3(0.01f, 0.01f, 0.01f));
    canvasObject.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    GameObject& textObject = GameObject::Create("Number", &canvasObject.GetTransform());
    auto& textRect = textObject.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the text over the whole canvas, so
    // the centred number sits in the middle of the disc.
    textRect.SetAnchorMin(Vec2(0, 0));
    textRect.SetAnchorMax(Vec2(1, 1));
    textRect.SetSizeDelta(Vec2(0, 0));
    auto& text = textObject.AddComponent<Text>();
    text.SetFontSize(48);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);

    // LevelArea tints the disc and the number and shows or hides the root through these references
    // when its state is set.
    level._levelNumberRoot = &root;
    level._backgroundImageColoringRenderer = &sprite;
    level._currentLevelNumberText = &text;

    // Parented to the area and not to the badge root, so the pin is switched separately and does
    // not take on the badge's tilt towards the camera.
    GameObject& pin = Solid(area.GetTransform(), "ActiveMarker", PinMesh());
    pin.GetTransform().SetLocalPosition(Vec3(0, 1.95f, -0.1f));
    level._activeMarkerRoot = &pin;
}

// Builds one island and fills in the references its LevelArea works with. The index counts from 0
// while the object names count from 1, so index 0 becomes "LevelArea1".
void Area(Transform& parent, std::size_t index, const MapContent& map, MapView& view) {
    const MapAreaContent& content = map.Areas[index];
    GameObject& area = GameObject::Create("LevelArea" + std::to_string(index + 1), &parent);
    // Only x and z come from the content. The height is fixed at 0 so that the shallows of all
    // islands lie at water level.
    area.GetTransform().SetLocalPosition(Vec3(content.Position.x, 0, content.Position.z));
    auto& level = area.AddComponent<LevelArea>();
    level._completedViewInfo = map.CompletedView;
    level._activeViewInfo = map.ActiveView;
    level._durationShowCompleteVfx = content.DurationShowCompleteVfx;

    Solid(area.GetTransform(), "Island", IslandBase(content.IslandRadius));
    // Both looks are built on the same spot, and LevelArea::SetLevelIslandState shows one and
    // hides the other. The lists allow for more objects per look.
    level._blockedIslandObjects = {&Solid(area.GetTransform(), "Blocked", BlockedLook(content.IslandRadius))};
    level._completedIslandObjects = {&Solid(area.GetTransform(), "Completed", CompletedLook(content.IslandRadius))};
    GameObject& point = GameObject::Create("PointForConnectLine", &area.GetTransform());
    // Over the shallows, under the beach: the path runs on the water between the islands.
    point.GetTransform().SetLocalPosition(Vec3(0, 0.12f, 0));
    level._pointForConnectLine = &point.GetTransform();
    // One effect is made for each listed duration. With an empty list the area has no effects, and
    // its completion animation has no time to wait out.
    for (std::size_t i = 0; i < content.CompleteVfxDurations.size(); ++i) {
        GameObject& vfx = GameObject::Create("CompleteVfx" + std::to_string(i + 1), &area.GetTransform());
        auto& effect = vfx.AddComponent<ParticleSystem>();
        effect.SetDuration(content.CompleteVfxDurations[i]);
        level._completeVfx.push_back(&effect);
        // Each effect a ring of its own, the later ones wider and turning the other way.
        const float ring = content.IslandRadius * (0.7f + 0.35f * static_cast<float>(i));
        // For an island of radius 2 the rings measure 1.4, 2.1 and 2.8. Colour and spin alternate
        // by index, so a third effect looks and turns like the first.
        GameObject& sparks = Solid(vfx.GetTransform(), "Sparks", SparkRing(ring, i % 2 ? Spark : Glow));
        sparks.GetTransform().SetLocalPosition(Vec3(0, IslandHeight + 0.5f, 0));
        // Hidden from the start, so the ring cannot show before the first update of
        // CompletionSparkles, which then takes over the switching.
        sparks.GetComponent<MeshRenderer>()->SetEnabled(false);
        auto& show = sparks.AddComponent<CompletionSparkles>();
        show._effect = &effect;
        show._spin = i % 2 ? -120.0f : 90.0f;
    }
    NumberBadge(area, level);

    // The tap target covers the island and the badge over it.
    auto& collider = area.AddComponent<BoxCollider>();
    // The box is as wide as the island without its shallows. Centred at 0.9 and 1.8 high, it runs
    // from the water up past the badge's centre at 1.05.
    const float side = content.IslandRadius * 2.0f;
    collider.SetCenter(Vec3(0, 0.9f, 0));
    collider.SetSize(Vec3(side, 1.8f, side));
    level._clickAreaCollider = &collider;
    // The order of these calls decides which level an area stands for, since the path and the
    // level numbers rely on the list index.
    view._levels.push_back(&level);
}

// The screen-wide layer under every screen: taps go to the markers, drags to the gestures.
DragGestureDetector& InputLayer(GameObject& root, MapView& view) {
    GameObject& layer = GameObject::Create("MapInput", &root.GetTransform());
    layer.AddComponent<RectTransform>();
    auto& canvas = layer.AddComponent<Canvas>();
    // Below the module's and the system's canvases.
    canvas.SetSortingOrder(-10);
    layer.AddComponent<CanvasScaler>();
    layer.AddComponent<GraphicRaycaster>();
    auto& surface = layer.AddComponent<Image>();
    // Fully transparent, but still an image, so the raycaster has a surface to hit across the
    // screen.
    surface.SetColor(Color(0, 0, 0, 0));
    view._throwerPointerClickHandlerByRaycast = &layer.AddComponent<ThrowIPointerClickHandlerByRaycastFromCamera>();
    return AddInjectedComponent<DragGestureDetector>(layer);
}

}  // namespace

std::shared_ptr<const Prefab> Make(const MapContent& content) {
    // The callback keeps this pointer and reads the content each time a map is instantiated. Only
    // the name is copied now.
    const MapContent* map = &content;
    return std::make_shared<Prefab>("IslandMap." + content.Name, [map](GameObject& root) {
        auto& view = root.AddComponent<MapView>();

        auto& zone = GameObject::Create("LookZone", &root.GetTransform()).AddComponent<CameraLookZone>();
        zone._localBounds = Bounds(map->LookZoneCenter, map->LookZoneSize);
        view._lookZone = &zone;

        GameObject& areas = GameObject::Create("Levels", &root.GetTransform());
        for (std::size_t i = 0; i < map->Areas.size(); ++i) Area(areas.GetTransform(), i, *map, view);

        GameObject& path = GameObject::Create("Path", &root.GetTransform());
        auto& line = path.AddComponent<LineRenderer>();
        line.SetWidth(0.22f);
        line.SetLineColor(PathColor);
        // Added with injection because the component gets the player's profile through Construct.
        // It sits on the root, while the line it fills belongs to the child object.
        auto& connect = AddInjectedComponent<ConnectLevelAreaLine>(root);
        connect._lineRenderer = &line;
        connect._mapView = &view;

        DragGestureDetector& gestures = InputLayer(root, view);
        // Comes last, as it is handed the view with its areas already listed and the gesture
        // detector made just above.
        MapTutorial::Build(root, view, gestures);
    });
}

}  // namespace landrix::IslandMapTemplate
