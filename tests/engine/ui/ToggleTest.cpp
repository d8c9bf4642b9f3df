#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

class ToggleTest : public testing::UiFixture {};

TEST_F(ToggleTest, AClickFlipsItAndEveryChangeIsAnnouncedOnce) {
    Toggle& toggle = Make<Toggle>("Sound", canvas.GetTransform(), Rect(0, 0, 100, 100));
    std::vector<bool> changes;
    auto listening = toggle.OnValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    Tap(Vec2(50, 50));
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    Tap(Vec2(50, 50));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
}

}  // namespace
}  // namespace landrix
