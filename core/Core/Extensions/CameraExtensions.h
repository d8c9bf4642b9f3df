#pragma once

#include <string_view>

#include "engine/scene/Camera.h"

namespace landrix {

// Camera operations of the module switch and the screen blur. The culling-mask operations take a
// layer mask or a layer name (its layer's single bit); a name that names no layer is logged and
// changes nothing. A mask shares a layer with the culling mask when some bit is in both, layer 31
// included.
class CameraExtensions {
public:
    // A missing camera is logged and nothing changes.
    static void SetClearDepth(Camera* cameraData, bool value);

    static void LayerCullingShow(Camera& camera, int mask);
    static void LayerCullingShow(Camera& camera, std::string_view layer);
    static void LayerCullingHide(Camera& camera, int mask);
    static void LayerCullingHide(Camera& camera, std::string_view layer);
    static void LayerCullingToggle(Camera& camera, int mask);
    static void LayerCullingToggle(Camera& camera, std::string_view layer);
    // Shows the mask when none of it is shown and isOn; hides it when some is shown and not isOn.
    static void LayerCullingToggle(Camera& camera, int mask, bool isOn);
    static void LayerCullingToggle(Camera& camera, std::string_view layer, bool isOn);
    static bool LayerCullingIncludes(const Camera& camera, int mask);
    static bool LayerCullingIncludes(const Camera& camera, std::string_view layer);
};

}  // namespace landrix
