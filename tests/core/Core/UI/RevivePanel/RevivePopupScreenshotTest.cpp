/*
 * Renders the revive popup part-way through its countdown and checks the picture both against a
 * golden image and at chosen points. The fixture wires wallet, timers, ads and the spot engine by
 * hand, with a fake ad mediator and a fixed clock, then builds the popup on top of them. The test
 * shows it, advances a set number of frames, reads the texts and fill from the components, and
 * then samples the image at points derived from the layout.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/System/IInternetTime.h"
#include "core/Core/Monetization/Advertisement/AdsInterWithTimerService.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"
#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Loaders/PanelLoaderFromCatalog.h"
#include "core/Core/UI/RevivePanel/RevivePopup.h"
#include "core/Core/UI/RevivePanel/RevivePopupTemplate.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "engine/json/EngineTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/FakeAdsMediator.h"
#include "support/sdl/KitPopupScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

// Returns the same UTC instant on every call, so nothing that reads server time moves between
// runs. The popup's countdown still advances under it, which means that frames drive the countdown
// and not this clock.
class StoppedClock final : public IInternetTime {
public:
    DateTime ServerNow() const override { return DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc); }
};

// The revive popup built from its kit template over a spot engine whose rewarded ad is ready,
// shot half-way through its countdown.
class RevivePopupScreenshot : public testing::KitPopupScreenshot {
protected:
    RevivePopupScreenshot() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        // Injection runs from dependency to dependent: wallet, timers and ads come before the
        // engine that takes them, and the engine comes before the popup and its two buttons.
        wallet.Construct(commonConfig, profile, nullptr);
        timers.Construct(localizer, clock);
        timers.Initialize();
        mediator.RewardReady.SetValue(true);
        ads.ConstructOver(reachability, profile, noInternet, &mediator);
        SpotModel revive;
        revive.SpotName = "RevivePopupRevive";
        revive.ActivityType = SpotActivityType::Reward;
        // The revive spot gets one ad cycle with default values. The close spot below has neither
        // a cycle nor an activity type set, so it keeps the defaults of SpotModel.
        revive.CyclesConfig = {AdsCycleModel{}};
        SpotModel close;
        close.SpotName = "RevivePopupClose";
        spots.Spots = {revive, close};
        engine.Construct(wallet, spots, ads, timers, profile, adTimer, purchaseResult, interWithTimer, clock, nullptr);
        GameObject& root = MakePopupRoot("RevivePopup", BuildRevivePopup<RevivePopup>);
        popup = root.GetComponent<RevivePopup>();
        popup->Construct(localizer, nullptr, navigation, commonConfig, engine);
        // The buttons are components of their own with their own dependencies; constructing the
        // popup is followed by constructing each of them, as no container does it here.
        popup->_reviveButton->Construct(localizer, ads, profile, engine);
        popup->_closeButton->Construct(localizer, ads, profile, engine);
        root.SetActive(false);
    }
    // Pairs with Initialize in the constructor. The destructor body runs before any member is
    // destroyed, so the timers stop while the clock and localizer they were given still exist.
    ~RevivePopupScreenshot() override { timers.Dispose(); }

    // Declaration order matters: members are destroyed in reverse, so the engine goes before the
    // ads, timers, wallet and loaders it was constructed with, and the ads service goes before its
    // mediator and reachability.
    CommonConfig commonConfig;
    CommonProfile profile;
    Wallet wallet;
    StoppedClock clock;
    TimerUtility timers;
    EventSystem* events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    ReactiveProperty<NetworkService::NetworkState> reachability{NetworkService::NetworkState::Reachable};
    PanelLoaderFromCatalog<NoInternetPopup> noInternet{CatalogRef("no-internet"), PanelOptions::None};
    PanelLoaderFromCatalog<AdTimerPopup> adTimer{CatalogRef("ad-timer"), PanelOptions::None};
    PanelLoaderFromCatalog<PurchaseResultPopup> purchaseResult{CatalogRef("purchase-result"), PanelOptions::None};
    testing::FakeAdsMediator mediator;
    AdsService ads;
    AdsInterWithTimerService interWithTimer;
    SpotsConfig spots;
    MonetizationMediatorService engine;
    RevivePopup* popup = nullptr;
};

TEST_F(RevivePopupScreenshot, MidCountdownTheTitleTheSecondsTheFillAndTheReviveButtonShowAndTheCloseButtonDoesNot) {
    auto result = popup->ShowAndWaitForResult();
    // 1.5 s into the 3-second countdown (the show itself takes 0.3 s).
    loop.Frames(90);
    ASSERT_EQ(popup->State().Value(), PanelState::Show);
    EXPECT_EQ(popup->_titleText->GetText(), "Continue?");
    EXPECT_EQ(popup->_reviveButton->_text->GetText(), "Watch ad");
    // Not compared with a fixed digit; it is printed if the pixel check on the digits fails, to
    // tell which number was on screen.
    const std::string seconds = popup->_progressText->GetText();
    const float fill = popup->_fillProgress->FillAmount();
    // The bounds leave room for timing and also keep the bar samples below valid. The bar spans x
    // 230 to 850, so a fill of 0.95 ends at 819, still left of the dark sample at 830, while the
    // green sample at 260 needs a fill of only about 0.05.
    EXPECT_GT(fill, 0.5f);
    EXPECT_LT(fill, 0.95f);

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "revive_popup_countdown");
    // Reference units (1080 × 1920, y up); the frame is 860 × 820, centred, from 550 to 1370.
    // Flat fills within 12 per channel, text ink within 40 to 60.
    ExpectFrameFill(*image, 540 - 400, 960 + 300);
    // The bar (620 wide at 900 units high): green near its left end, the dark track near its right.
    const auto [gx, gy] = Pixel(540 - 280, 960 - 60);
    EXPECT_TRUE(Near(PixelAt(*image, gx, gy), Color32(UiKitPalette::PrimaryFill), 12)) << gx << "," << gy;
    const auto [dx, dy] = Pixel(540 + 290, 960 - 60);
    const Color32 track = PixelAt(*image, dx, dy);
    // Only the green channel is tested, which is enough to tell the unfilled part from the green
    // fill without fixing the track's exact colour.
    EXPECT_LT(track.g, 150) << "the part not yet filled is the dark track";
    // The seconds, big dark digits above the bar.
    const auto [sx, sy] = Pixel(540 - 60, 960 + 180);
    // Counting dark pixels in a patch, instead of testing one point, works whichever digit is
    // shown and wherever its strokes fall.
    EXPECT_GT(CountNear(*image, PixelRect{sx, sy, 30, 40}, Color32(UiKitPalette::TextDark), 60), 30) << seconds;
    // The revive button, 80 units above the frame's bottom.
    ExpectPrimaryButton(*image, Vec2(540 - 200, 550 + 80 + 20), Vec2(540 - 120, 550 + 80 + 110), 60, 20, 10);
    // The close button's corner is still transparent: the frame shows through at its centre.
    const auto [cx, cy] = Pixel(540 + 430 - 34, 1370 - 34);
    // The wide tolerance makes this negative check stricter: a colour that merely comes within 40
    // per channel of the close fill already fails. The point is (936, 1336), 34 units in from the
    // frame's right and top edges.
    EXPECT_FALSE(Near(PixelAt(*image, cx, cy), Color32(UiKitPalette::CloseFill), 40)) << cx << "," << cy;
    ExpectDimmedSky(*image);
}

}  // namespace
}  // namespace landrix
