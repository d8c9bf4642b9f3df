/*
 * Edits a camera's culling mask with bit operations and guards the clear-depth setter against a
 * null camera. The overloads taking an int mask do the work: they read the current mask, combine
 * it with the given bits and write the result back whole. The overloads taking a layer name turn
 * it into a one-bit mask through MaskOf and hand that to the int overload, so both forms follow
 * the same rules.
 */
#include "core/Core/Extensions/CameraExtensions.h"

#include <optional>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/LayerMask.h"

namespace landrix {
namespace {

// The layer's single bit, or nothing (logged) for a name that names no layer.
std::optional<int> MaskOf(std::string_view layer) {
    // A negative index means the name was not found, and it must not reach Bit.
    const int index = LayerMask::NameToLayer(layer);
    if (index < 0) {
        Log::Error("There is no layer named '" + std::string(layer) + "'");
        return std::nullopt;
    }
    return LayerMask::Bit(index);
}

}  // namespace

void CameraExtensions::SetClearDepth(Camera* cameraData, bool value) {
    if (!cameraData) {
        Log::Error(std::string("Can't set 'ClearDepth' field to ") + (value ? "True" : "False") +
                   " because data is null");
        return;
    }
    cameraData->SetClearDepth(value);
}

void CameraExtensions::LayerCullingShow(Camera& camera, int mask) {
    camera.SetCullingMask(camera.CullingMask() | mask);
}
void CameraExtensions::LayerCullingHide(Camera& camera, int mask) {
    camera.SetCullingMask(camera.CullingMask() & ~mask);
}
void CameraExtensions::LayerCullingToggle(Camera& camera, int mask) {
    // Flips each bit on its own, so one call can show some layers and hide others: 0b0011 toggled
    // with 0b0110 becomes 0b0101.
    camera.SetCullingMask(camera.CullingMask() ^ mask);
}

void CameraExtensions::LayerCullingToggle(Camera& camera, int mask, bool isOn) {
    // A partly shown mask counts as included: with 0b0001 shown and mask 0b0011, isOn true changes
    // nothing, while isOn false hides both.
    const bool included = LayerCullingIncludes(camera, mask);
    if (!included && isOn) {
        LayerCullingShow(camera, mask);
    } else if (included && !isOn) {
        LayerCullingHide(camera, mask);
    }
}

bool CameraExtensions::LayerCullingIncludes(const Camera& camera, int mask) {
    // Tested with != 0 and not > 0, because layer 31 is the sign bit and makes the result
    // negative.
    return (camera.CullingMask() & mask) != 0;
}

void CameraExtensions::LayerCullingShow(Camera& camera, std::string_view layer) {
    if (auto mask = MaskOf(layer)) LayerCullingShow(camera, *mask);
}
void CameraExtensions::LayerCullingHide(Camera& camera, std::string_view layer) {
    if (auto mask = MaskOf(layer)) LayerCullingHide(camera, *mask);
}
void CameraExtensions::LayerCullingToggle(Camera& camera, std::string_view layer) {
    if (auto mask = MaskOf(layer)) LayerCullingToggle(camera, *mask);
}
void CameraExtensions::LayerCullingToggle(Camera& camera, std::string_view layer, bool isOn) {
    if (auto mask = MaskOf(layer)) LayerCullingToggle(camera, *mask, isOn);
}
bool CameraExtensions::LayerCullingIncludes(const Camera& camera, std::string_view layer) {
    auto mask = MaskOf(layer);
    // An unknown name answers false, and the left operand keeps an empty optional from being
    // dereferenced.
    return mask && LayerCullingIncludes(camera, *mask);
}

}  // namespace landrix
