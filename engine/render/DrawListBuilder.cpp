/*
 * Walks the cameras and canvases and writes what they show into a DrawList in painting order.
 * World renderers become triangles in the camera's space, which are culled, clipped, projected and
 * gathered in _triangles, then sorted by depth and added. Canvas graphics are meshed in their own
 * rectangle, placed in the window through CanvasPlacement and added in the order their root
 * returns them. The member vectors are scratch space that each step clears or resizes before use,
 * so one builder cannot run two builds at the same time.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// Dividing by 255 makes 255 the neutral factor: 128 times 255 stays 128, while 128 times 128 gives
// 64, rounded down.
Color32 Multiply(Color32 a, Color32 b) {
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255), static_cast<std::uint8_t>(a.a * b.a / 255)};
}

// A clear replaces pixels without blending, so the background's own alpha is overridden here.
Color32 Opaque(Color color) {
    Color32 opaque(color);
    opaque.a = 255;
    return opaque;
}

// Where a root canvas's world points land in the window: through its camera, or for an overlay
// straight from screen pixels (y up) to window pixels (y down).
class CanvasPlacement {
public:
    // A null view means an overlay canvas. The view is borrowed and must outlive the placement.
    CanvasPlacement(const CameraView* view, int windowHeight) : _view(view), _windowHeight(windowHeight) {}

    // False when the point lies behind the camera's near plane.
    bool ToWindow(Vec3 world, Vec2& window) const {
        if (!_view) {
            window = Vec2(world.x, static_cast<float>(_windowHeight) - world.y);
            return true;
        }
        const Vec3 view = _view->ToView(world);
        // Behind the camera the perspective division would mirror the point, and close to it the
        // result would grow without bound.
        if (view.z < _view->Near()) return false;
        window = _view->ToWindow(view);
        return true;
    }

private:
    const CameraView* _view;
    int _windowHeight;
};

// The window pixels of the rectangle's bounding box, or empty when it cannot be placed.
PixelRect WindowBox(const RectTransform& rect, const CanvasPlacement& placement) {
    // The extremes start inside out, so the first corner replaces all four.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const Vec3& corner : rect.GetWorldCorners()) {
        Vec2 window;
        // One corner behind the near plane makes the whole box empty, and a mask with an empty box
        // hides everything beneath it.
        if (!placement.ToWindow(corner, window)) return {};
        left = std::min(left, window.x);
        right = std::max(right, window.x);
        top = std::min(top, window.y);
        bottom = std::max(bottom, window.y);
    }
    // Edges are rounded, not the size, so boxes that share an edge also share it in pixels. Left
    // 10.4 and right 20.6 give x 10 and width 11.
    const int x = static_cast<int>(std::lround(left));
    const int y = static_cast<int>(std::lround(top));
    return {x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(bottom)) - y};
}

// The graphic's clip: the canvas's area cut by every enabled RectMask on and above it.
PixelRect MaskedClip(const Graphic& graphic, PixelRect area, const CanvasPlacement& placement) {
    // The walk begins at the graphic's own node and goes on past the root canvas to the top of the
    // hierarchy. Nodes without a RectTransform are passed over but do not end it.
    for (const Transform* node = &graphic.GetTransform(); node; node = node->Parent()) {
        const auto* rect = dynamic_cast<const RectTransform*>(node);
        if (!rect) continue;
        for (const auto* mask : node->GetComponents<RectMask>()) {
            if (mask->IsActiveAndEnabled()) area = PixelRect::Intersect(area, WindowBox(*rect, placement));
        }
    }
    return area;
}

// A camera-space canvas belongs to its one camera whatever the culling mask says; a world-space
// canvas is chosen by its layer. Overlays are left to Build, which would otherwise draw them once
// more per camera.
bool SeesCanvas(const Camera& camera, const Canvas& canvas) {
    switch (canvas.EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceCamera:
            return canvas.WorldCamera() == &camera;
        case RenderMode::WorldSpace:
            return LayerMask::Includes(camera.CullingMask(), canvas.GetGameObject().Layer());
        case RenderMode::ScreenSpaceOverlay:
            return false;
    }
    return false;
}

}  // namespace

void DrawListBuilder::Build(DrawList& list) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    list.Reset(width, height);
    // Covers the parts of the window that no camera clears, so nothing from the previous frame
    // shows there.
    list.AddClear(list.Bounds(), Color32(0, 0, 0, 255));
    Canvas::ForceUpdateCanvases();
    // Must come before any text is meshed: it may empty the atlas, and glyph areas handed out
    // earlier would then point at erased pixels.
    _atlas.BeginFrame();

    std::vector<Camera*> bases;
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->RenderType() == CameraRenderType::Base && !camera->RendersToTexture()) bases.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the order in which AllCameras lists them.
    std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* base : bases) {
        DrawCamera(*base, true, list);
        for (const Camera* overlay : base->CameraStack()) {
            // Stack order alone decides here; an overlay camera's depth is not looked at.
            if (overlay->IsActiveAndEnabled()) DrawCamera(*overlay, false, list);
        }
    }

    std::vector<Canvas*> overlays;
    for (Canvas* canvas : Canvas::AllCanvases()) {
        // Nested canvases are left out because DrawCanvas gathers graphics from the root's whole
        // subtree.
        if (canvas->IsRootCanvas() && canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay)
            overlays.push_back(canvas);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (Canvas* canvas : overlays) DrawCanvas(*canvas, nullptr, list);

    if (_debugGui) _debugGui(list);
}

void DrawListBuilder::DrawCamera(const Camera& camera, bool clears, DrawList& list) {
    const CameraView view(camera, list.Width(), list.Height());
    // An empty viewport skips this camera only; Build still goes through its stack.
    if (view.Viewport().Empty()) return;
    const CameraClearFlags flags = camera.ClearFlags();
    // With other clear flags, or for a stacked camera, the pixels drawn so far stay as the
    // backdrop.
    if (clears && (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox))
        list.AddClear(view.Viewport(), Opaque(camera.BackgroundColor()));
    DrawRenderers(view, camera.CullingMask(), list);

    struct Placed {
        Canvas* Root;
        float Distance;
    };
    std::vector<Placed> canvases;
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (!canvas->IsRootCanvas() || !SeesCanvas(camera, *canvas)) continue;
        canvases.push_back({canvas, view.ToView(canvas->GetTransform().Position()).z});
    }
    // Sorting order outranks distance. Canvases with orders 0, 0 and 1 at distances 5, 9 and 20
    // are drawn as 9, 5, 20, so the farthest one ends up on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Placed& a, const Placed& b) {
        if (a.Root->SortingOrder() != b.Root->SortingOrder())
            return a.Root->SortingOrder() < b.Root->SortingOrder();
        return a.Distance > b.Distance;
    });
    for (const Placed& placed : canvases) DrawCanvas(*placed.Root, &view, list);
}

// Expects the polygon in _polygon, in the camera's space, and cuts it there. The caller passes the
// depth measured before the cut, so all pieces of one polygon sort together. The texture is kept
// as a pointer to the owner's shared_ptr, which has to stay in place until DrawRenderers has added
// the triangles.
void DrawListBuilder::AddWorldPolygon(const CameraView& view, float depth,
                                      const std::shared_ptr<const Texture>* texture) {
    view.ClipToDepth(_polygon, _scratch);
    // Splits the convex polygon into a fan around corner 0: 4 corners give 0 1 2 and 0 2 3.
    // Writing i + 1 on the left keeps an empty polygon from wrapping the unsigned size.
    for (std::size_t i = 1; i + 1 < _polygon.size(); ++i) {
        WorldTriangle triangle{depth, texture, {}};
        const ViewVertex* corners[3] = {&_polygon[0], &_polygon[i], &_polygon[i + 1]};
        for (int k = 0; k < 3; ++k)
            triangle.Corners[k] = {view.ToWindow(corners[k]->Position), corners[k]->Color, corners[k]->UV};
        _triangles.push_back(triangle);
    }
}

void DrawListBuilder::DrawRenderers(const CameraView& view, int cullingMask, DrawList& list) {
    // Triangles of all renderers are gathered before sorting, so parts of different objects can
    // interleave by depth.
    _triangles.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!LayerMask::Includes(cullingMask, renderer->GetGameObject().Layer())) continue;
        const Matrix4x4 toView = view.WorldToView() * renderer->GetTransform().LocalToWorldMatrix();
        const Color32 tint(renderer->GetColor());
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer)) {
            const Mesh* mesh = meshRenderer->GetMesh().get();
            if (!mesh || mesh->Empty()) continue;
            const auto& vertices = mesh->Vertices();
            // Each vertex is transformed once here, however many triangles share it.
            _viewPositions.resize(vertices.size());
            for (std::size_t i = 0; i < vertices.size(); ++i)
                _viewPositions[i] = toView.MultiplyPoint3x4(vertices[i].Position);
            // A mirroring placement turns the triangles' fronts to the back.
            const Vec3 x = toView.MultiplyVector(Vec3::right), y = toView.MultiplyVector(Vec3::up),
                       z = toView.MultiplyVector(Vec3::forward);
            // The sign tells the handedness of the transformed axes: unchanged axes give +1, a
            // scale of -1 along x gives -1.
            const bool mirrored = Vec3::Dot(Vec3::Cross(x, y), z) < 0.0f;
            const auto& indices = mesh->Triangles();
            for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
                const auto a = static_cast<std::size_t>(indices[t]);
                auto b = static_cast<std::size_t>(indices[t + 1]);
                auto c = static_cast<std::size_t>(indices[t + 2]);
                // Swapping two corners restores the winding that FacesCamera expects; without it a
                // mirrored mesh would show its inside.
                if (mirrored) std::swap(b, c);
                if (!view.FacesCamera(_viewPositions[a], _viewPositions[b], _viewPositions[c])) continue;
                const float depth = (_viewPositions[a].z + _viewPositions[b].z + _viewPositions[c].z) / 3.0f;
                _polygon.clear();
                for (std::size_t k : {a, b, c})
                    _polygon.push_back({_viewPositions[k], Multiply(vertices[k].Color, tint), vertices[k].UV});
                AddWorldPolygon(view, depth, &meshRenderer->GetTexture());
            }
        } else if (auto* spriteRenderer = dynamic_cast<SpriteRenderer*>(renderer)) {
            const Sprite* sprite = spriteRenderer->GetSprite().get();
            if (!sprite) continue;
            // A sprite without a usable PixelsPerUnit is drawn at 100 pixels per unit. With 32
            // pixels per unit, a size of 64 by 32 and a pivot of 0.5, 0.5, the rectangle runs from
            // (-1, -0.5) to (1, 0.5).
            const float unit = sprite->PixelsPerUnit > 0.0f ? 1.0f / sprite->PixelsPerUnit : 0.01f;
            const Vec2 size = sprite->Size();
            const Vec2 min(-sprite->Pivot.x * size.x * unit, -sprite->Pivot.y * size.y * unit);
            const Vec2 max(min.x + size.x * unit, min.y + size.y * unit);
            _polygon.clear();
            float depth = 0.0f;
            // The corners run round the rectangle, as the fan needs. No facing test follows, so a
            // sprite turned away from the camera is still drawn.
            for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                const Vec3 local(min.x + (max.x - min.x) * corner.x, min.y + (max.y - min.y) * corner.y, 0.0f);
                const Vec3 position = toView.MultiplyPoint3x4(local);
                // A quarter from each corner adds up to the depth of the sprite's centre.
                depth += position.z / 4.0f;
                _polygon.push_back({position, tint, sprite->UV(corner)});
            }
            AddWorldPolygon(view, depth, &sprite->TextureRef);
        }
    }
    _order.resize(_triangles.size());
    for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = i;
    // Sorting indices avoids moving whole triangles. Greater depth comes first so nearer triangles
    // paint over farther ones, and equal depths keep the order in which they were gathered.
    std::stable_sort(_order.begin(), _order.end(),
                     [&](std::size_t a, std::size_t b) { return _triangles[a].Depth > _triangles[b].Depth; });
    static constexpr int kTriangle[3] = {0, 1, 2};
    for (std::size_t index : _order) {
        const WorldTriangle& triangle = _triangles[index];
        // The clip is the same for the whole camera, so neighbours in depth order with the same
        // texture share one command.
        list.AddTriangles(*triangle.TextureRef, view.Viewport(), triangle.Corners, kTriangle);
    }
}

void DrawListBuilder::DrawCanvas(Canvas& root, const CameraView* view, DrawList& list) {
    const CanvasPlacement placement(view, list.Height());
    const PixelRect area = view ? view->Viewport() : list.Bounds();
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>()) {
        const RectTransform* rect = graphic->GetRectTransform();
        if (!graphic->IsActiveAndEnabled() || !rect) continue;
        Color color = graphic->GetColor();
        // Group alpha multiplies the graphic's own: 0.5 under an effective 0.5 draws at 0.25, and
        // a result of zero skips the meshing altogether.
        color.a *= CanvasGroup::EffectiveAlpha(*graphic);
        if (color.a <= 0.0f) continue;
        const PixelRect clip = MaskedClip(*graphic, area, placement);
        if (clip.Empty()) continue;
        const Matrix4x4& toWorld = rect->LocalToWorldMatrix();
        // A graphic that is neither Image nor Text leaves the mesh empty and is skipped below.
        _uiMesh.Clear();
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            UiMesh::ForImage(*image, rect->GetRect(), Color32(color), _uiMesh);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            // Window pixels per unit of the text's rectangle, measured across its centre.
            const Vec2 centre = rect->GetRect().center();
            // Two points one unit apart are placed in the window: if they land at x 400 and 402,
            // the scale is 2. In perspective this one value stands for the whole text, however
            // tilted it is.
            Vec2 from, to;
            if (!placement.ToWindow(toWorld.MultiplyPoint3x4(Vec3(centre.x, centre.y, 0)), from) ||
                !placement.ToWindow(toWorld.MultiplyPoint3x4(Vec3(centre.x + 1.0f, centre.y, 0)), to))
                continue;
            UiMesh::ForText(*text, _atlas, Vec2::Distance(from, to), Color32(color), _uiMesh);
        }
        if (_uiMesh.Indices.empty()) continue;
        _placed.resize(_uiMesh.Vertices.size());
        // Canvas graphics are not cut at the near plane: one vertex behind it drops the whole
        // graphic for this frame.
        bool placed = true;
        for (std::size_t i = 0; i < _uiMesh.Vertices.size() && placed; ++i) {
            const DrawVertex& local = _uiMesh.Vertices[i];
            _placed[i] = local;
            placed = placement.ToWindow(toWorld.MultiplyPoint3x4(Vec3(local.Position.x, local.Position.y, 0)),
                                        _placed[i].Position);
        }
        if (!placed) continue;
        if (_uiMesh.GlyphQuads) {
            // Glyph pixels land on window pixels, so the atlas is sampled one to one.
            for (std::size_t quad = 0; quad + 3 < _placed.size(); quad += 4) {
                const Vec2 corner = _placed[quad].Position;
                const Vec2 shift(std::round(corner.x) - corner.x, std::round(corner.y) - corner.y);
                for (std::size_t k = quad; k < quad + 4; ++k)
                    _placed[k].Position = Vec2(_placed[k].Position.x + shift.x, _placed[k].Position.y + shift.y);
            }
        }
        list.AddTriangles(_uiMesh.TextureRef, clip, _placed, _uiMesh.Indices);
    }
}

}  // namespace landrix
