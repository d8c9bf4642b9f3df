#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/App/Localization/TableLocalizer.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/UI/Settings/SettingsPopup.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/ExitPopup/ExitPopup.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/SystemView/AppSplash.h"
#include "core/Core/UI/Templates/CorePanelTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "../PanelTestSupport.h"
#include "support/RenderScenes.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

// A phone screen at a quarter of the reference canvas.
constexpr int Width = 270;
constexpr int Height = 480;

// The framework's screens made from their registered templates, injected as a loader would, with
// the shipped English texts.
class SystemScreensScreenshot : public testing::SceneScreenshot {
protected:
    SystemScreensScreenshot() : testing::SceneScreenshot(Width, Height) {
        tables.SelectLocale("en");
        RegisterCorePanelTemplates(catalog);
        container.Bind<ILocalizer>().FromInstance(localizer);
        container.Bind<IPlatformNavigationStack>().FromInstance(navigation);
    }
    // The screens hold on to the members below, so they go first.
    ~SystemScreensScreenshot() override {
        scenes.UnloadSceneAsync(scene);
        loop.Frame();
    }

    template <class P>
    P& Make(const char* key) {
        Canvas& canvas = testing::RenderScenes::MakeOverlayCanvas("System", 10);
        auto prefab = catalog.LoadAsset<Prefab>(key).Result();
        GameObject& root = prefab->Instantiate(&canvas.GetTransform());
        InjectGameObject(container, root);
        root.SetActive(false);
        return *root.GetComponent<P>();
    }

    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    StringTables tables{catalog};
    TableLocalizer localizer;
    testing::ScriptedNavigationStack navigation;
    Container container;
};

TEST_F(SystemScreensScreenshot, TheSplashShowsTheLogoAndTheStartUpProgress) {
    AppSplash& splash = Make<AppSplash>(KnownGuids::APP_SPLASH);
    splash.ShowAsync().Forget();
    splash._slider->SetValue(65.0f);
    loop.Frames(2);
    EXPECT_EQ(splash._loadingProgress->GetText(), "65%");
    EXPECT_EQ(splash._currentLoadingModule->GetText(), "Loading...");

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "app_splash");
    // The sky above the logo, clear of everything.
    const auto [sx, sy] = Pixel(100, 1800);
    EXPECT_TRUE(Near(PixelAt(*image, sx, sy), Color32(UiKitPalette::SplashSky), 8)) << sx << "," << sy;
    // The game's name in white on the orange ribbon (760 × 220 units, centred 260 above the middle).
    const auto [rx, ry] = Pixel(540 - 350, 960 + 260);
    EXPECT_TRUE(Near(PixelAt(*image, rx, ry), Color32(UiKitPalette::TitleFill), 30)) << rx << "," << ry;
    const auto [nx, ny] = Pixel(540 - 220, 960 + 290);
    EXPECT_GT(CountNear(*image, PixelRect{nx, ny, 110, 16}, Color32(UiKitPalette::TextLight), 40), 40);
    // The bar (760 × 60 units, its bottom 420 up) is green to 65 % of its length and dark after it.
    const auto [fx, fy] = Pixel(540 - 300, 436);
    EXPECT_TRUE(Near(PixelAt(*image, fx, fy), Color32(UiKitPalette::PrimaryFill), 40)) << fx << "," << fy;
    const auto [tx, ty] = Pixel(540 + 330, 450);
    EXPECT_LT(PixelAt(*image, tx, ty).g, 150) << "the track past the fill is the dark capsule";
    // The progress figure's white ink above the bar (its line 500 to 570 units up).
    const auto [px, py] = Pixel(540 - 60, 550);
    EXPECT_GT(CountNear(*image, PixelRect{px, py, 30, 10}, Color32(UiKitPalette::TextLight), 40), 10);
}

TEST_F(SystemScreensScreenshot, TheSettingsPopupShowsItsSwitchesLinksIdAndVersion) {
    BuildInfo::SetResourceSource([](std::string_view) -> std::optional<std::string> {
        return R"({"VERSION": "1.4.2", "VERSION_CODE": 57, "BUILD_TYPE": "Release", "ENVIRONMENT": "Release"})";
    });
    CommonProfile profile;
    profile.ServerUserId = "8f3a2c71d9e04b6a";
    profile.Sounds.SetValue(AudioState::Muted);
    SocialConfig social;
    UserInfo user;
    user.Construct(&profile);
    user.CollectDependencies({});
    user.Load().Forget();
    loop.Frame();
    container.Bind<CommonProfile>().FromInstance(profile);
    container.Bind<SocialConfig>().FromInstance(social);
    container.Bind<UserInfo>().FromInstance(user);

    Canvas& screen = testing::RenderScenes::MakeOverlayCanvas("Screen", 0);
    UiKit::Stretch(screen.GetTransform(), "Sky").GetGameObject().AddComponent<Image>().SetColor(
        UiKitPalette::SplashSky);
    SettingsPopup& popup = Make<SettingsPopup>(KnownGuids::SETTINGS_POPUP);
    popup.ShowAsync().Forget();
    loop.Frames(40);
    ASSERT_EQ(popup.State().Value(), PanelState::Show);
    EXPECT_NE(popup._idText->GetText().find("8f3a2c71d9..."), std::string::npos) << popup._idText->GetText();
    EXPECT_NE(popup._versionText->GetText().find("1.4.2(57)"), std::string::npos) << popup._versionText->GetText();

    const auto image = Shoot();
    BuildInfo::SetResourceSource(nullptr);
    ASSERT_TRUE(image);
    ExpectGolden(*image, "settings_popup");
    // Music is on: the handle sits right, leaving the green on background on the left (the switch
    // is 180 × 84 units, centred 250 right of the middle and 420 above it).
    const auto [mx, my] = Pixel(540 + 250 - 50, 960 + 420);
    EXPECT_TRUE(Near(PixelAt(*image, mx, my), Color32(UiKitPalette::PrimaryFill), 40)) << mx << "," << my;
    // Sounds are muted: the handle sits left, and right of it the dark track shows.
    const auto [sx, sy] = Pixel(540 + 250 + 50, 960 + 290);
    EXPECT_LT(PixelAt(*image, sx, sy).g, 150) << sx << "," << sy;
    // The row labels' dark ink left of the switches.
    const auto [lx, ly] = Pixel(540 - 330, 960 + 440);
    EXPECT_GT(CountNear(*image, PixelRect{lx, ly, 90, 14}, Color32(UiKitPalette::TextDark), 60), 15);
    Object::Destroy(&popup.GetGameObject());  // before the profile it shows goes
    loop.Frame();
}

TEST_F(SystemScreensScreenshot, TheConsentPanelWithItsLinksAndAcceptButton) {
    SocialConfig social;
    container.Bind<SocialConfig>().FromInstance(social);
    Canvas& screen = testing::RenderScenes::MakeOverlayCanvas("Screen", 0);
    UiKit::Stretch(screen.GetTransform(), "Sky").GetGameObject().AddComponent<Image>().SetColor(
        UiKitPalette::SplashSky);
    GdprPanel& panel = Make<GdprPanel>(KnownGuids::GDPR);
    auto result = panel.ShowAndWaitForResult();
    loop.Frames(40);
    ASSERT_EQ(panel.State().Value(), PanelState::Show);
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "gdpr_panel");

    // The frame is 900 × 1000 units centred: its cream fill near its left edge, clear of the texts.
    const auto [fx, fy] = Pixel(540 - 420, 960);
    EXPECT_TRUE(Near(PixelAt(*image, fx, fy), Color32(UiKitPalette::FrameFill), 10)) << fx << "," << fy;
    // The accept button: 150 units tall, its centre 80 + 75 units above the frame's bottom (460).
    const auto [bx, by] = Pixel(540 - 200, 460 + 80 + 40);
    EXPECT_TRUE(Near(PixelAt(*image, bx, by), Color32(UiKitPalette::PrimaryFill), 12)) << bx << "," << by;
    // The links' ink, in the link colour, inside the body's band (tolerance 60 per channel).
    const auto [lx, ly] = Pixel(150, 1300);
    EXPECT_GT(CountNear(*image, PixelRect{lx, ly, 200, 80}, Color32(UiKitPalette::Link), 60), 10);
    // The title's white ink on its ribbon across the frame's top edge (tolerance 40).
    const auto [tx, ty] = Pixel(540 - 250, 1530);
    EXPECT_GT(CountNear(*image, PixelRect{tx, ty, 125, 25}, Color32(255, 255, 255, 255), 40), 20);

    panel.Accept();
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), GdprState::Applied);
}

TEST_F(SystemScreensScreenshot, TheExitPopupAsksWhetherToLeave) {
    Canvas& screen = testing::RenderScenes::MakeOverlayCanvas("Screen", 0);
    UiKit::Stretch(screen.GetTransform(), "Sky").GetGameObject().AddComponent<Image>().SetColor(
        UiKitPalette::SplashSky);
    ExitPopup& popup = Make<ExitPopup>(KnownGuids::EXIT_POPUP);
    auto result = popup.ShowAndWaitForResult();
    loop.Frames(40);
    ASSERT_EQ(popup.State().Value(), PanelState::Show);
    EXPECT_EQ(popup._titleText->GetText(), "Exit");
    EXPECT_EQ(popup._quitText->GetText(), "Quit");

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "exit_popup");
    // The frame (860 × 760 units, centred): its cream margin left of the text.
    const auto [fx, fy] = Pixel(540 - 400, 960 + 120);
    EXPECT_TRUE(Near(PixelAt(*image, fx, fy), Color32(UiKitPalette::FrameFill), 10)) << fx << "," << fy;
    // Quit on the left in green, Stay on the right in blue, 70 units above the frame's bottom (580).
    const auto [qx, qy] = Pixel(540 - 200 - 120, 580 + 70 + 40);
    EXPECT_TRUE(Near(PixelAt(*image, qx, qy), Color32(UiKitPalette::PrimaryFill), 12)) << qx << "," << qy;
    const auto [cx, cy] = Pixel(540 + 200 + 120, 580 + 70 + 40);
    EXPECT_TRUE(Near(PixelAt(*image, cx, cy), Color32(UiKitPalette::SecondaryFill), 12)) << cx << "," << cy;
    // The question's dark ink in the frame's middle band.
    const auto [dx, dy] = Pixel(540 - 360, 960 + 90);
    EXPECT_GT(CountNear(*image, PixelRect{dx, dy, 180, 30}, Color32(UiKitPalette::TextDark), 60), 30);

    popup.HideWithResult(PopupResult::Close);
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), PopupResult::Close);
}

}  // namespace
}  // namespace landrix
