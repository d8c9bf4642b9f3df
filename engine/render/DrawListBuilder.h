#pragma once

#include <functional>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UiMesh.h"

namespace landrix {

class Camera;
class Canvas;
class Renderer;

// Turns the scene into the frame's draw list, for a window of the screen's size (`Screen`):
// 1. the window cleared to black;
// 2. each base camera by depth (lower first; cameras rendering to a texture are skipped): its
//    viewport cleared to its background colour (clear flags SolidColor or Skybox), its world
//    renderers whose layer is in its culling mask, then its camera-space canvases and the
//    world-space canvases it sees (by sorting order, then farther first); then the cameras of its
//    stack in order, each the same way without the clear;
// 3. the overlay canvases by sorting order (enable order among equals);
// 4. the debug GUI layer, when one is set.
// World triangles are projected on the CPU, cut at the near and far planes, drawn front faces
// only, and ordered back to front by their centre's depth along the camera's forward (painter's
// order, for orthographic and perspective cameras alike). Canvases are fitted to the screen
// first, so a resize shows in the frame it happens. UI graphics draw in hierarchy order within
// their root canvas, clipped to their RectMasks.
class DrawListBuilder {
public:
    void Build(DrawList& list);
    // Called at the end of every Build with the list, to append the debug GUI's triangles.
    void SetDebugGuiLayer(std::function<void(DrawList&)> layer) { _debugGui = std::move(layer); }
    GlyphAtlas& Glyphs() { return _atlas; }

private:
    struct WorldTriangle {
        float Depth;
        const std::shared_ptr<const Texture>* TextureRef;
        DrawVertex Corners[3];
    };

    void DrawCamera(const Camera& camera, bool clears, DrawList& list);
    void DrawRenderers(const CameraView& view, int cullingMask, DrawList& list);
    void AddWorldPolygon(const CameraView& view, float depth, const std::shared_ptr<const Texture>* texture);
    void DrawCanvas(Canvas& root, const CameraView* view, DrawList& list);

    GlyphAtlas _atlas;
    std::function<void(DrawList&)> _debugGui;
    // Working room kept between frames.
    std::vector<WorldTriangle> _triangles;
    std::vector<std::size_t> _order;
    std::vector<Vec3> _viewPositions;
    std::vector<ViewVertex> _polygon;
    std::vector<ViewVertex> _scratch;
    UiMesh _uiMesh;
    std::vector<DrawVertex> _placed;
};

}  // namespace landrix
