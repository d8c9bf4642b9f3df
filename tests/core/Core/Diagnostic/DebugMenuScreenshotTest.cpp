/*
 * Renders a level's board with the debug menu over it into an image and compares that with a
 * stored golden picture. The set-up builds the board, a dimming backdrop on its own canvas and a
 * container holding the menu's dependencies. Each shot then syncs the board view, builds the draw
 * list and lets the menu draw through the window's ImGui layer. The single test shoots the same
 * scene with the menu closed and then open, so the two images differ by the backdrop and the menu
 * window alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Info/BuildInfoDrawer.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/di/Container.h"
#include "engine/platform/sdl/DearImGuiGui.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "support/FakeAdsMediator.h"
#include "support/RenderScenes.h"
#include "support/ScriptedModuleHistory.h"
#include "support/sdl/ScreenshotTest.h"
#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

constexpr int Width = 360;
constexpr int Height = 640;

// A level's 6 x 6 board under its camera, the debug background over it, and the debug menu open
// over both in the window's Dear ImGui, on a portrait screen.
class DebugMenuScreenshotTest : public ::testing::Test {
protected:
    testing::ScreenshotWindow window{Width, Height, testing::ShippedFonts()};
    testing::BoardPlayWorld play{Vec2Int(6, 6), Width, Height};
    DrawListBuilder builder;
    CommonConfig common;
    ConfigService service;
    BuildInfoDrawer buildInfo;
    UserInfo userInfo;
    CommonProfile profile;
    testing::ScriptedModuleHistory history;
    testing::FakeAdsMediator ads;
    CanvasGroup* background = nullptr;
    // The container is given references to the members above it, so it is declared after them and
    // goes before them even without the explicit reset in the tear-down.
    std::unique_ptr<Container> container;
    DebugMenu* menu = nullptr;

    void SetUp() override {
        // The resource source is static, so it outlives this fixture unless the tear-down clears
        // it. Fixed values keep the build rows identical from run to run, which a pixel comparison
        // needs.
        BuildInfo::SetResourceSource([](std::string_view) -> std::optional<std::string> {
            return R"({"VERSION": "1.4.0", "VERSION_CODE": 10400, "BUILD_TYPE": "Development",
                       "ENVIRONMENT": "Development", "DISTRIBUTOR": "linux-desktop", "BRANCH": "main",
                       "COMMIT": "0123abc"})";
        });
        play.world.Setup({
            "RPP.FM",
            "P.P..M",
            "..PR..",
            "FF...P",
            "M..FPP",
            "PPFF.R",
        });
        auto& canvas = testing::RenderScenes::MakeOverlayCanvas("SystemCanvas", 10);
        RectTransform& backdrop = UiKit::Stretch(canvas.GetTransform(), "DebugBackground");
        UiKit::Dimmer(backdrop);
        background = &backdrop.GetGameObject().AddComponent<CanvasGroup>();

        service.Construct({&common});
        container = std::make_unique<Container>();
        container->Bind<IDebugEntry>().FromInstance(service);
        container->Bind<IDebugEntry>().FromInstance(buildInfo);
        container->Bind<UserInfo>().FromInstance(userInfo);
        container->Bind<CommonProfile>().FromInstance(profile);
        container->Bind<IModuleHistory>().FromInstance(history);
        container->Bind<IAdsMediator>().FromInstance(ads);
        container->Bind<CanvasGroup>().FromInstance(*background).WithId(DebugMenu::BackgroundId);
        ContainerExtensions::BindCustomClass<DebugMenu>(*container);
        container->ResolveRoots();
        menu = &container->Resolve<DebugMenu>();
    }
    void TearDown() override {
        container.reset();
        BuildInfo::SetResourceSource(nullptr);
    }

    // Draws three frames and returns the last image only, so the ones in which ImGui is still
    // settling its window size are thrown away. The menu's drawing is called whether or not it is
    // open.
    std::shared_ptr<Texture> Shoot() {
        play.view.Sync();
        DrawList list;
        std::shared_ptr<Texture> image;
        // ImGui sizes a new window over its first frames.
        for (int frame = 0; frame < 3; ++frame) {
            builder.Build(list);
            image = window.Draw(list, [this](IGui&) { menu->RenderGui(); });
        }
        return image;
    }
    // World points come back with y counted from the bottom of the screen, while image rows count
    // from the top, hence the flip: a point at y = 600 lands on row 640 - 600 = 40.
    std::pair<int, int> Projected(Vec3 world) const {
        const Vec3 point = play.camera.WorldToScreenPoint(world);
        return {static_cast<int>(point.x), static_cast<int>(static_cast<float>(Height) - point.y)};
    }
};

TEST_F(DebugMenuScreenshotTest, TheOpenMenuOverALevel) {
    // The closed shot has to come before the menu opens, since it supplies the undimmed reference
    // pixel.
    const auto closed = Shoot();
    menu->Open();
    const auto image = Shoot();
    ASSERT_TRUE(closed && image);
    const testing::ImageTolerance tolerance;  // 16 per channel on at most 0.2 % of the pixels
    EXPECT_TRUE(testing::MatchesGolden(*image, "debug_menu_open", tolerance));
    // Guards the golden comparison itself: the same image moved by three pixels along either axis
    // must be rejected, or the tolerance would be too loose to notice a misplaced menu.
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 3, 0), "debug_menu_open", tolerance));
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 0, 3), "debug_menu_open", tolerance));

    // With the menu closed a river block's water shows at its projected centre (8 per channel);
    // open, the debug background and the menu's window dim it.
    const Vec3 river = play.world.board.grid.GridIndexToWorldPosition({3, 2}, 0.0f) + Vec3(0, 0.171f, 0);
    const auto [rx, ry] = Projected(river);
    EXPECT_TRUE(Near(PixelAt(*closed, rx, ry), Color32(64, 148, 226, 255)));
    const Color32 dimmed = PixelAt(*image, rx, ry);
    // The closed pixel's channels add up to 438, so the dimmed one must stay below 219, under half
    // the brightness.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (64 + 148 + 226) / 2) << "the debug background dims the level";
    // Light ink of the "General" title and the user rows in the window's top band.
    const Rect area = window.Platform().GuiLayer()->Gui().WindowArea();
    const PixelRect top{static_cast<int>(area.x) + 4, static_cast<int>(area.y) + 4, 150, 60};
    EXPECT_GT(CountNear(*image, top, Color32(255, 255, 255, 255), 60), 30) << "text ink in the menu's top rows";
    EXPECT_EQ(ads.Holds, 1);
}

}  // namespace
}  // namespace landrix
