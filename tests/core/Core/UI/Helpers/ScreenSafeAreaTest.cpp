/*
 * Each test sets up the global Screen, lets ScreenSafeArea fit its rectangle and compares the
 * result in pixels. The fit writes anchors as fractions of the screen, covering the safe area less
 * the strip a banner takes at the bottom. Construct comes before Initialize, which does the first
 * fit at once. After that a change of the banner requirement refits immediately, while a change of
 * the screen is picked up by the next frame.
 */
#include "core/Core/UI/Helpers/ScreenSafeArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "support/FakeAdsMediator.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using testing::FakeAdsMediator;

struct SafeAreaFixture {
    testing::ManualLoop loop;
    SceneManager scenes;
    FakeAdsMediator ads;
    RectTransform* rect = nullptr;
    ScreenSafeArea* safeArea = nullptr;

    SafeAreaFixture() {
        // Screen is shared by all tests in the process, so it is reset on entry as well as in the
        // destructor.
        Screen::Reset();
        scenes.CreateScene("Test");
        auto& object = GameObject::Create("SafeArea");
        rect = &object.AddComponent<RectTransform>();
        safeArea = &object.AddComponent<ScreenSafeArea>();
    }
    ~SafeAreaFixture() { Screen::Reset(); }

    // The fitted rectangle in screen pixels.
    Rect Fitted() const {
        // The size is read at the time of the call, so a test has to change the resolution before
        // it compares. An upper anchor of 1840 / 1920, about 0.958, comes back as 1840 pixels.
        const auto w = static_cast<float>(Screen::Width());
        const auto h = static_cast<float>(Screen::Height());
        return Rect::MinMaxRect(rect->AnchorMin().x * w, rect->AnchorMin().y * h, rect->AnchorMax().x * w,
                                rect->AnchorMax().y * h);
    }
};

// Anchors are fractions of the screen, so pixels come back within rounding.
::testing::AssertionResult Near(Rect actual, Rect expected) {
    const float tolerance = 0.01f;
    // A NaN compares false with the tolerance, so it ends in the failure below instead of passing.
    if (std::abs(actual.x - expected.x) < tolerance && std::abs(actual.y - expected.y) < tolerance &&
        std::abs(actual.width - expected.width) < tolerance && std::abs(actual.height - expected.height) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fitted (" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << "), expected (" << expected.x << ", " << expected.y
                                         << ", " << expected.width << ", " << expected.height << ")";
}

// The expected bottom edge is the safe area's lower edge plus the banner, capped at the top edge.
// With Rect(0, 30, 1080, 1810) the top is 30 + 1810 = 1840; a banner of 147 gives a bottom of 177,
// and one of 5000 is capped at 1840, which leaves a height of zero. Rect takes a position and a
// size, MinMaxRect takes the edges.
struct SafeAreaCase {
    const char* name;
    int width, height;
    Rect safeArea;
    ScreenOrientation orientation;
    std::optional<int> bannerHeight;  // none: no mediator
    Rect fitted;
};

TEST(ScreenSafeArea, FitsTheSafeAreaAndKeepsTheBannerFree) {
    const SafeAreaCase cases[] = {
        {"no insets", 1080, 1920, Rect(0, 0, 1080, 1920), ScreenOrientation::Portrait, std::nullopt,
         Rect(0, 0, 1080, 1920)},
        {"notch on top", 1080, 1920, Rect(0, 0, 1080, 1840), ScreenOrientation::Portrait, std::nullopt,
         Rect(0, 0, 1080, 1840)},
        {"notch and banner", 1080, 1920, Rect(0, 30, 1080, 1810), ScreenOrientation::Portrait, 147,
         Rect::MinMaxRect(0, 177, 1080, 1840)},
        {"banner taller than the safe area", 1080, 1920, Rect(0, 30, 1080, 1810), ScreenOrientation::Portrait, 5000,
         Rect::MinMaxRect(0, 1840, 1080, 1840)},
        // Both side insets stay in landscape on this platform.
        {"landscape with side insets", 1920, 1080, Rect(90, 0, 1740, 1080), ScreenOrientation::LandscapeLeft, 70,
         Rect::MinMaxRect(90, 70, 1830, 1080)},
        {"landscape right", 1920, 1080, Rect(90, 0, 1740, 1080), ScreenOrientation::LandscapeRight, std::nullopt,
         Rect::MinMaxRect(90, 0, 1830, 1080)},
    };
    for (const auto& c : cases) {
        SafeAreaFixture f;
        // All screen and banner values have to be in place before Initialize, because the result
        // is checked without running a frame.
        Screen::SetResolution(c.width, c.height);
        Screen::SetSafeArea(c.safeArea);
        Screen::SetOrientation(c.orientation);
        f.ads.Height = c.bannerHeight.value_or(0);
        f.ads.Required.SetValue(c.bannerHeight.has_value());
        f.safeArea->Construct(c.bannerHeight ? &f.ads : nullptr);
        f.safeArea->Initialize();
        EXPECT_TRUE(Near(f.Fitted(), c.fitted)) << c.name;
    }
}

TEST(ScreenSafeArea, RefitsOnBannerChangesAndOnRotation) {
    SafeAreaFixture f;
    Screen::SetSafeArea(Rect(0, 0, 1080, 1840));
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The height alone reserves nothing: Required is still false, so the first fit reaches down to
    // 0.
    f.ads.Height = 147;
    f.safeArea->Construct(&f.ads);
    f.safeArea->Initialize();
    EXPECT_TRUE(Near(f.Fitted(), Rect(0, 0, 1080, 1840)));

    // No frame runs after this, so the refit has to happen inside the change notification. The
    // bottom edge moves from 0 to 147.
    f.ads.Required.SetValue(true);
    EXPECT_TRUE(Near(f.Fitted(), Rect::MinMaxRect(0, 147, 1080, 1840)));
    f.ads.Required.SetValue(false);
    EXPECT_TRUE(Near(f.Fitted(), Rect(0, 0, 1080, 1840)));

    // The phone turns: the next frame fits the new safe area, without any banner change.
    Screen::SetResolution(1920, 1080);
    // The right edge becomes 80 + 1760 = 1840 of 1920 pixels.
    Screen::SetSafeArea(Rect(80, 0, 1760, 1080));
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    f.loop.Frame();
    EXPECT_TRUE(Near(f.Fitted(), Rect(80, 0, 1760, 1080)));
}

TEST(ScreenSafeArea, AZeroResolutionFitsNothingUntilTheScreenHasASize) {
    SafeAreaFixture f;
    Screen::SetResolution(0, 0);
    // Anchors are fractions of the screen size, which a size of zero leaves undefined, so the fit
    // must leave them untouched.
    const Vec2 before = f.rect->AnchorMax();
    f.safeArea->Construct(nullptr);
    f.safeArea->Initialize();
    EXPECT_EQ(f.rect->AnchorMax(), before);
    EXPECT_EQ(f.safeArea->AnchorMaxInPixels(), Vec2(0, 0));

    Screen::SetResolution(1080, 1920);
    Screen::SetSafeArea(Rect(0, 0, 1080, 1840));
    // The first real fit comes from the frame alone; Initialize is not called again.
    f.loop.Frame();
    EXPECT_TRUE(Near(f.Fitted(), Rect(0, 0, 1080, 1840)));
}

}  // namespace
}  // namespace landrix
