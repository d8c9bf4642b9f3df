/*
 * Checks how float colours become byte colours and back, and how both kinds interpolate. Computed
 * colours are compared with ==, so the checks rely on its tolerance for float colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "tests/engine/math/MathPrinters.h"

namespace landrix {
namespace {

TEST(ColorTest, ConvertingToBytesClampsAndRounds) {
    struct Case {
        float value;
        int byte;
    };
    // Scaled by 255, 0.5 gives 127.5 and becomes 128, while 0.498 gives 126.99 and becomes 127.
    // NaN must end up as 0.
    for (Case c : {Case{0.0f, 0},
                   {1.0f, 255},
                   {0.5f, 128},
                   {0.498f, 127},
                   {1.7f, 255},
                   {-0.3f, 0},
                   {std::nanf(""), 0},
                   {0.2f, 51}}) {
        Color32 bytes = Color(c.value, c.value, c.value, c.value);
        EXPECT_EQ(bytes.r, c.byte) << c.value;
        EXPECT_EQ(bytes.a, c.byte) << c.value;
    }
    Color back = Color32(255, 0, 51, 128);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 128 / 255.0f));
}

TEST(ColorTest, ColoursInterpolateAndCompareApproximately) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    // A gap of 0.000001 counts as equal, one of 0.0001 does not.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f), Color(0.100001f, 0.2f, 0.3f));
    EXPECT_NE(Color(0.1f, 0.2f, 0.3f), Color(0.1001f, 0.2f, 0.3f));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
    // Halfway to 255 is 127.5, which is cut to 127 here, whereas converting a Color of 0.5 gives
    // 128.
    Color32 mid = Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 255, 10), 0.5f);
    EXPECT_EQ(mid, Color32(100, 50, 127, 5));
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 100, 255, 10), 2.0f),
              Color32(255, 200, 255, 20));
}

}  // namespace
}  // namespace landrix
