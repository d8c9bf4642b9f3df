// The frame's draw list for a scene like a full level: a perspective camera over an 8 x 8 board
// whose every cell holds a composed mesh (a tile with a house, a tree or a rock on it), an
// overlay canvas of 30 images (simple, sliced, filled, some masked) and 10 text runs (Latin and
// Cyrillic, with bold, colour and size tags), on a 1080 x 1920 screen with the headless glyphs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/async/PlayerLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// Each offset rests a part on the one below, taking the primitives as centred on their origin. The
// tile is 0.2 high and ends at 0.1; the house body, 0.4 high at 0.3, spans 0.1 to 0.5, and the
// roof, 0.3 high at 0.65, spans 0.5 to 0.8. Kinds other than 0 and 1 give the rock.
std::shared_ptr<const Mesh> CellMesh(int kind) {
    Mesh mesh = MeshPrimitives::Box(Vec3(0.95f, 0.2f, 0.95f), Color32(120, 180, 90, 255));
    switch (kind) {
        case 0:
            mesh.Append(MeshPrimitives::Box(Vec3(0.5f, 0.4f, 0.5f), Color32(230, 220, 200, 255)),
                        Matrix4x4::Translate(Vec3(0, 0.3f, 0)));
            mesh.Append(MeshPrimitives::Prism(Vec3(0.6f, 0.3f, 0.6f), Color32(180, 60, 50, 255)),
                        Matrix4x4::Translate(Vec3(0, 0.65f, 0)));
            break;
        case 1:
            mesh.Append(MeshPrimitives::Cylinder(0.08f, 0.3f, 8, Color32(110, 80, 50, 255)),
                        Matrix4x4::Translate(Vec3(0, 0.25f, 0)));
            mesh.Append(MeshPrimitives::Cone(0.3f, 0.6f, 10, Color32(40, 120, 50, 255)),
                        Matrix4x4::Translate(Vec3(0, 0.7f, 0)));
            break;
        default:
            mesh.Append(MeshPrimitives::Pyramid(Vec3(0.6f, 0.5f, 0.6f), Color32(130, 130, 140, 255)),
                        Matrix4x4::Translate(Vec3(0, 0.35f, 0)));
            break;
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

// Anchors and pivot all sit at the lower left corner, so x and y place that corner relative to the
// parent's, and the size delta is the size itself.
RectTransform& Rect(const std::string& name, Transform& parent, float x, float y, float w, float h) {
    RectTransform& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(0, 0));
    rect.SetPivot(Vec2(0, 0));
    rect.SetSizeDelta(Vec2(w, h));
    rect.SetAnchoredPosition(Vec2(x, y));
    return rect;
}

void BM_DrawListOfAFullLevel(benchmark::State& state) {
    // The resolution is shared state, so it is set before anything is laid out and reset at the
    // end for whatever runs next in the process.
    Screen::SetResolution(1080, 1920);
    PlayerLoop loop;
    SceneManager scenes;
    scenes.CreateScene("Level");

    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPositionAndRotation(Vec3(0, 9, -7), Quaternion::Euler(52, 0, 0));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    // The 64 cells share these three meshes by pointer, in turn: 22 cells get the first, 21 each
    // of the others.
    const std::shared_ptr<const Mesh> meshes[3] = {CellMesh(0), CellMesh(1), CellMesh(2)};
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            GameObject& cell = GameObject::Create("Cell");
            // Centres the board on the origin: columns 0 to 7 land at -3.5 to 3.5.
            cell.GetTransform().SetPosition(Vec3(static_cast<float>(column) - 3.5f, 0, static_cast<float>(row) - 3.5f));
            cell.AddComponent<MeshRenderer>().SetMesh(meshes[(row * 8 + column) % 3]);
        }
    }

    GameObject& canvasObject = GameObject::Create("Hud");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    Transform& hud = canvasObject.GetTransform();
    auto texture = std::make_shared<Texture>(24, 24, "Panel");
    auto sprite = Sprite::Create("Panel", texture);
    // Borders of 8 on a 24 pixel texture leave an 8 pixel middle, so a sliced image has nine equal
    // source parts.
    sprite->Border = SpriteBorder{8, 8, 8, 8};
    RectTransform& scroll = Rect("Scroll", hud, 40, 200, 1000, 600);
    scroll.GetGameObject().AddComponent<RectMask>();
    for (int i = 0; i < 30; ++i) {
        // The first ten images go under the mask. Image 5 starts at 850 and is 160 wide, so it
        // reaches 1010 and passes the mask's 1000 by 10 units.
        Transform& parent = i < 10 ? static_cast<Transform&>(scroll) : hud;
        Image& image = Rect("Image", parent, static_cast<float>(i % 6) * 170, static_cast<float>(i / 6) * 300, 160, 120)
                           .GetGameObject()
                           .AddComponent<Image>();
        image.SetSprite(sprite);
        // Relies on the first three enum values being 0, 1 and 2; each type gets ten of the
        // images.
        image.SetType(static_cast<ImageType>(i % 3));
        image.SetFillAmount(0.6f);
    }
    const char* texts[] = {"Уровень <b>12</b>", "Score <color=#ffcc00>1 250</color>",
                           "Соберите <size=48>5</size> мельниц", "Turns left: <b>7</b>"};
    for (int i = 0; i < 10; ++i) {
        Text& text = Rect("Text", hud, 60, 1300 + static_cast<float>(i) * 60, 900, 60).GetGameObject().AddComponent<Text>();
        text.SetFontSize(40);
        // Ten runs over four strings: the first two appear three times, the last two twice.
        text.SetText(texts[i % 4]);
    }

    DrawListBuilder builder;
    DrawList list;
    // An untimed build comes first, so the loop measures rebuilding with a builder and a list that
    // have already been used once.
    builder.Build(list);
    for (auto _ : state) {
        builder.Build(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // Nothing in the scene changes between builds, so the counters read from the last list
    // describe the frame that was timed.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    Screen::Reset();
}
BENCHMARK(BM_DrawListOfAFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace landrix
