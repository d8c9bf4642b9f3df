#include <gtest/gtest.h>

#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/sdl/KitPopupScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;

// The popup built from its template.
class NoInternetPopupScreenshot : public testing::KitPopupScreenshot {
protected:
    NoInternetPopupScreenshot() {
        GameObject& root = MakePopupRoot("NoInternetPopup", BuildNoInternetPopup);
        popup = root.GetComponent<NoInternetPopup>();
        popup->Construct(localizer, nullptr, navigation);
        root.SetActive(false);
    }

    NoInternetPopup* popup = nullptr;
};

TEST_F(NoInternetPopupScreenshot, TheShownPopupSaysTheNetworkIsDownAndOffersRetry) {
    auto result = popup->ShowAndWaitForResult();
    loop.Frames(40);
    ASSERT_EQ(popup->State().Value(), PanelState::Show);
    EXPECT_EQ(popup->_descriptionText->GetText(), "No internet connection. Check your network and try again.");
    EXPECT_EQ(popup->_retryButtonText->GetText(), "Retry");

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "no_internet_popup");
    // The frame (860 × 640 units, centred): its cream left margin, clear of the text.
    ExpectFrameFill(*image, 540 - 400, 960 + 200);
    // The description's dark ink across the frame's upper middle.
    const auto [dx, dy] = Pixel(540 - 370, 960 + 220);
    EXPECT_GT(CountNear(*image, PixelRect{dx, dy, 185, 45}, Color32(UiKitPalette::TextDark), 60), 40);
    // The Retry button, 70 units above the frame's bottom (640 from the screen's).
    ExpectPrimaryButton(*image, Vec2(540 - 180, 640 + 70 + 30), Vec2(540 - 90, 640 + 70 + 110), 45, 20, 10);
    ExpectDimmedSky(*image);

    popup->HideWithResult(PopupResult::Ok);
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), PopupResult::Ok);
}

}  // namespace
}  // namespace landrix
