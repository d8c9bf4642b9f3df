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
#include "core/Core/UI/Templates/SplashArt.h"
#include "engine/di/Container.h"
#include "engine/json/EngineTypes.h"
#include "engine/platform/sdl/DearImGuiGui.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/FakeAdsMediator.h"
#include "support/RenderScenes.h"
#include "support/ScriptedModuleHistory.h"
#include "support/sdl/SceneScreenshot.h"

namespace landrix {
namespace {

using namespace testing;

// The bootstrap scene's logo on its overlay canvas, the debug background over it, and the debug
// menu open over both in the window's Dear ImGui, on a 360 x 640 portrait screen.
class DebugMenuScreenshotTest : public SceneScreenshot {
protected:
    DebugMenuScreenshotTest() : SceneScreenshot(360, 640, ShippedFonts()) {
        RegisterEngineTypes();
        RegisterCoreTypes();
        BuildInfo::SetResourceSource([](std::string_view) -> std::optional<std::string> {
            return R"({"VERSION": "1.4.0", "VERSION_CODE": 10400, "BUILD_TYPE": "Development",
                       "ENVIRONMENT": "Development", "DISTRIBUTOR": "linux-desktop", "BRANCH": "main",
                       "COMMIT": "0123abc"})";
        });
    }
    ~DebugMenuScreenshotTest() override {
        container.reset();
        BuildInfo::SetResourceSource(nullptr);
    }

    void Build() {
        auto& canvas = RenderScenes::MakeOverlayCanvas("SystemCanvas");
        SplashArt::Draw(UiKit::Stretch(canvas.GetTransform(), "StaticSplash"));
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

    std::shared_ptr<Texture> ShootWithMenu() {
        DrawList list;
        std::shared_ptr<Texture> image;
        // ImGui sizes a new window over its first frames.
        for (int frame = 0; frame < 3; ++frame) {
            builder.Build(list);
            image = window.Draw(list, [this](IGui&) { menu->RenderGui(); });
        }
        return image;
    }

    CommonConfig common;
    ConfigService service;
    BuildInfoDrawer buildInfo;
    UserInfo userInfo;
    CommonProfile profile;
    ScriptedModuleHistory history;
    FakeAdsMediator ads;
    CanvasGroup* background = nullptr;
    std::unique_ptr<Container> container;
    DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuScreenshotTest, TheOpenMenuOverTheBootstrapScene) {
    Build();
    const auto closed = ShootWithMenu();
    menu->Open();
    const auto image = ShootWithMenu();
    ASSERT_TRUE(closed && image);
    ExpectGolden(*image, "debug_menu_open");

    // The menu spans the screen's width; through its translucent window the logo screen shows
    // darker with the debug background than without it.
    const Rect area = window.Platform().GuiLayer()->Gui().WindowArea();
    const int x = 180;
    const int y = 600;
    const Color32 before = PixelAt(*closed, x, y);
    const Color32 after = PixelAt(*image, x, y);
    EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b - 30) << "the debug background dims";
    // Light ink of the "General" title and the user rows in the window's top band.
    const PixelRect top{static_cast<int>(area.x) + 4, static_cast<int>(area.y) + 4, 150, 60};
    EXPECT_GT(CountNear(*image, top, Color32(255, 255, 255, 255), 60), 30) << "text ink in the menu's top rows";
    EXPECT_EQ(ads.Holds, 1);
}

}  // namespace
}  // namespace landrix
