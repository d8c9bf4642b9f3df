#pragma once

// A kit popup drawn over a plain sky screen, with the shipped English texts; the fixture of the
// popups' screenshot tests, with the checks every kit popup shares.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Core/App/Localization/TableLocalizer.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/RenderScenes.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix::testing {

class KitPopupScreenshot : public SceneScreenshot {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    KitPopupScreenshot() : SceneScreenshot(Width, Height) {
        tables.SelectLocale("en");
        Canvas& screen = RenderScenes::MakeOverlayCanvas("Screen", 0);
        UiKit::Stretch(screen.GetTransform(), "Sky").GetGameObject().AddComponent<Image>().SetColor(
            UiKitPalette::SplashSky);
        _popups = &RenderScenes::MakeOverlayCanvas("Popups", 10);
    }

    // A new popup root on the popups' canvas, built by `build`.
    GameObject& MakePopupRoot(const std::string& name, const std::function<void(GameObject&)>& build) {
        GameObject& root = GameObject::Create(name, &_popups->GetTransform());
        build(root);
        return root;
    }

    // A primary kit button: its green at the reference point `fill` (units, y up; 12 per channel
    // for the flat fill), and more than `minInk` white label pixels (40 per channel, for the
    // letters' blended edges) in the window rectangle of `width` × `height` pixels whose top-left
    // is the reference point `label`.
    void ExpectPrimaryButton(const Texture& image, Vec2 fill, Vec2 label, int width, int height, int minInk) const {
        const auto [bx, by] = Pixel(fill.x, fill.y);
        EXPECT_TRUE(Near(PixelAt(image, bx, by), Color32(UiKitPalette::PrimaryFill), 12)) << bx << "," << by;
        const auto [lx, ly] = Pixel(label.x, label.y);
        EXPECT_GT(CountNear(image, PixelRect{lx, ly, width, height}, Color32(UiKitPalette::TextLight), 40), minInk);
    }
    // The frame's cream at a reference point clear of everything on it, 10 per channel.
    void ExpectFrameFill(const Texture& image, float x, float y) const {
        const auto [fx, fy] = Pixel(x, y);
        EXPECT_TRUE(Near(PixelAt(image, fx, fy), Color32(UiKitPalette::FrameFill), 10)) << fx << "," << fy;
    }
    // Beside the frame the sky shows dimmed: still bluish, darker than the sky.
    static void ExpectDimmedSky(const Texture& image) {
        const Color32 dimmed = PixelAt(image, 5, Height / 2);
        EXPECT_LT(dimmed.b, 200);
        EXPECT_GT(dimmed.b, dimmed.r);
    }

    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    StringTables tables{catalog};
    TableLocalizer localizer;
    struct NoBackKey final : IPlatformNavigationStack {
        Subscription Subscribe(std::function<void(KeyCode)>) override { return {}; }
    } navigation;

private:
    Canvas* _popups = nullptr;
};

}  // namespace landrix::testing
