/*
 * Checks the layer-culling helpers and the clear-depth setter of CameraExtensions against real
 * Camera components. Each mask case builds a fresh camera with a known culling mask, applies one
 * operation and compares the whole mask, so a bit changed by mistake shows up as well as one left
 * unchanged. The name-based calls go through the LayerMask names, which are static state shared
 * between tests. Refused input, such as an unknown layer name or a null camera, is observed
 * through LogCapture.
 */
#include "core/Core/Extensions/CameraExtensions.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// As a signed int this mask is negative, so a check for shown layers written as greater than zero
// instead of not zero would fail on it.
constexpr int Layer31 = INT_MIN;  // bit 31 alone

class CameraExtensionsTest : public ::testing::Test {
protected:
    CameraExtensionsTest() { scenes.CreateScene("Main"); }
    // Layer names outlive the fixture, so the name a test gives layer 31 must not reach the next
    // test.
    ~CameraExtensionsTest() override { LayerMask::SetLayerName(31, ""); }

    Camera& CameraWith(int cullingMask) {
        auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.SetCullingMask(cullingMask);
        return camera;
    }

    testing::ManualLoop loop;
    SceneManager scenes;
};

TEST_F(CameraExtensionsTest, MaskOperationsSetClearFlipAndTestTheirBits) {
    // ToggleOn and ToggleOff stand for the overload with a bool, which judges the mask as a whole;
    // Toggle flips each bit by itself.
    enum class Op { Show, Hide, Toggle, ToggleOn, ToggleOff };
    struct Case {
        int culling;
        Op op;
        int mask;
        int expected;
    };
    // Toggle on 0101 with mask 0110 clears bit 2 and sets bit 1, giving 0011. ToggleOn leaves 0011
    // alone because bit 1 is already shown, and does not fill in bit 2.
    const Case cases[] = {
        {0b0001, Op::Show, 0b0110, 0b0111},
        {0b0111, Op::Hide, 0b0110, 0b0001},
        {0b0101, Op::Toggle, 0b0110, 0b0011},
        {0b0001, Op::ToggleOn, 0b0110, 0b0111},   // none shown: shown
        {0b0011, Op::ToggleOn, 0b0110, 0b0011},   // some shown already: nothing
        {0b0011, Op::ToggleOff, 0b0110, 0b0001},  // some shown: hidden
        {0b0001, Op::ToggleOff, 0b0110, 0b0001},  // none shown: nothing
        {0, Op::ToggleOn, Layer31, Layer31},
        {Layer31 | 1, Op::ToggleOff, Layer31, 1},  // layer 31 counts as shown
        {~0, Op::Hide, Layer31, INT_MAX},
    };
    for (const Case& c : cases) {
        Camera& camera = CameraWith(c.culling);
        switch (c.op) {
            case Op::Show:
                CameraExtensions::LayerCullingShow(camera, c.mask);
                break;
            case Op::Hide:
                CameraExtensions::LayerCullingHide(camera, c.mask);
                break;
            case Op::Toggle:
                CameraExtensions::LayerCullingToggle(camera, c.mask);
                break;
            case Op::ToggleOn:
                CameraExtensions::LayerCullingToggle(camera, c.mask, true);
                break;
            case Op::ToggleOff:
                CameraExtensions::LayerCullingToggle(camera, c.mask, false);
                break;
        }
        EXPECT_EQ(camera.CullingMask(), c.expected) << "culling " << c.culling << ", mask " << c.mask;
    }
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(CameraWith(Layer31), Layer31));
    // One shared bit is enough: 0100 and 0110 meet in bit 2, while 1001 and 0110 have none in
    // common.
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(CameraWith(0b0100), 0b0110));
    EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(CameraWith(0b1001), 0b0110));
}

TEST_F(CameraExtensionsTest, LayerNamesActOnTheirLayersBitAndUnknownNamesChangeNothing) {
    LayerMask::SetLayerName(31, "Top");
    Camera& camera = CameraWith(0);
    CameraExtensions::LayerCullingShow(camera, "Water");
    CameraExtensions::LayerCullingShow(camera, "Top");
    EXPECT_EQ(camera.CullingMask(), (1 << 4) | Layer31);
    EXPECT_TRUE(CameraExtensions::LayerCullingIncludes(camera, "Top"));
    CameraExtensions::LayerCullingToggle(camera, "Water", false);
    EXPECT_EQ(camera.CullingMask(), Layer31);

    LogCapture logs;
    Camera& everything = CameraWith(~0);
    CameraExtensions::LayerCullingHide(everything, "Typo");
    CameraExtensions::LayerCullingToggle(everything, "Typo");
    EXPECT_EQ(everything.CullingMask(), ~0);
    EXPECT_FALSE(CameraExtensions::LayerCullingIncludes(everything, "Typo"));
    // One error from each of the three calls that name the layer: Hide, Toggle and Includes.
    EXPECT_EQ(logs.Count(LogType::Error), 3u);
    EXPECT_TRUE(logs.Contains(LogType::Error, "There is no layer named 'Typo'"));
}

TEST_F(CameraExtensionsTest, SetClearDepthSetsTheFlagAndLogsAMissingCamera) {
    Camera& camera = CameraWith(~0);
    CameraExtensions::SetClearDepth(&camera, false);
    EXPECT_FALSE(camera.ClearDepth());
    CameraExtensions::SetClearDepth(&camera, true);
    EXPECT_TRUE(camera.ClearDepth());

    LogCapture logs;
    CameraExtensions::SetClearDepth(nullptr, true);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Can't set 'ClearDepth' field to True because data is null"));
}

}  // namespace
}  // namespace landrix
