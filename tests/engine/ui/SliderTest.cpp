/*
 * Checks that a slider turns pointer positions and set values into a value within its range, and
 * which of these changes it reports.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

class SliderTest : public testing::UiFixture {
protected:
    Slider& slider = Make<Slider>("Volume", canvas.GetTransform(), Rect(100, 100, 400, 50));
    std::vector<float> changes;
    // Declared after the list it writes to, so it is destroyed first.
    Subscription listening = slider.OnValueChanged().Subscribe([this](float v) { changes.push_back(v); });
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheSlider) {
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    touches.Press(0, Vec2(200, 120));
    loop.Frame();
    // (200 - 100) / 400 is a quarter of the way, and a quarter of 10 is 2.5.
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    touches.Move(0, Vec2(400, 120));
    loop.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    touches.Move(0, Vec2(900, 120));
    loop.Frame();
    touches.Release(0, Vec2(900, 120));
    loop.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f) << "dragged past the end";
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

TEST_F(SliderTest, ValuesKeepToTheRangeAndToWholeNumbersWhenAsked) {
    slider.SetDirection(SliderDirection::RightToLeft);
    slider.SetMaxValue(4);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.Value(), 3.0f);
    slider.SetValue(-5);
    EXPECT_EQ(slider.Value(), 0.0f);
    slider.SetValueWithoutNotify(4);
    EXPECT_EQ(slider.NormalizedValue(), 1.0f);
    // The silent change to 4 is missing, and -5 was reported as the clamped 0.
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 0.0f}));
    // 50 of 400 from the left is 0.875 from the right; times 4 that is 3.5, rounded to 4.
    Tap(Vec2(150, 120));
    EXPECT_EQ(slider.Value(), 4.0f) << "right to left: the left end is the maximum";
}

}  // namespace
}  // namespace landrix
