/*
 * Checks that a toggle announces real changes of its value and that a group keeps one toggle on.
 * Taps go the whole way through scripted touches, the frame loop and the event system of
 * UiFixture, while subscribed lambdas record what is announced. The order of the steps matters,
 * since each starts from the state the one before it left.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

class ToggleTest : public testing::UiFixture {};

TEST_F(ToggleTest, AClickFlipsItAndEveryChangeIsAnnouncedOnce) {
    // A new toggle starts on, so the first tap turns it off.
    Toggle& toggle = Make<Toggle>("Sound", canvas.GetTransform(), Rect(0, 0, 100, 100));
    std::vector<bool> changes;
    auto listening = toggle.OnValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    Tap(Vec2(50, 50));
    EXPECT_FALSE(toggle.IsOn());
    // It is already off, so setting it off again announces nothing. The silent setter and the tap
    // on a disabled toggle add nothing either, which leaves one entry in the list.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    Tap(Vec2(50, 50));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(ToggleTest, InAGroupOneIsOnAtATimeAndAClickOnItLeavesItOn) {
    auto& group = GameObject::Create("Tabs").AddComponent<ToggleGroup>();
    Toggle& map = Make<Toggle>("Map", canvas.GetTransform(), Rect(0, 0, 100, 100));
    Toggle& shop = Make<Toggle>("Shop", canvas.GetTransform(), Rect(200, 0, 100, 100));
    // Both toggles start on. Shop is turned off before it is registered, so the group begins with
    // map as the one that is on.
    shop.SetIsOnWithoutNotify(false);
    group.RegisterToggle(map);
    group.RegisterToggle(shop);
    std::vector<bool> mapChanges;
    auto listening = map.OnValueChanged().Subscribe([&](bool on) { mapChanges.push_back(on); });
    Tap(Vec2(50, 50));
    EXPECT_TRUE(map.IsOn());
    EXPECT_TRUE(mapChanges.empty()) << "a click on the toggle that is on changed it";
    // Shop covers x 200 to 300. Turning it on makes the group turn map off, and map announces that
    // as a change of its own.
    Tap(Vec2(250, 50));
    EXPECT_TRUE(shop.IsOn());
    EXPECT_FALSE(map.IsOn());
    EXPECT_EQ(group.ActiveToggle(), &shop);
    EXPECT_EQ(mapChanges, std::vector<bool>{false});
    // Outside the group nothing keeps shop on, so the same tap now flips it off.
    group.UnregisterToggle(shop);
    Tap(Vec2(250, 50));
    EXPECT_FALSE(shop.IsOn()) << "a toggle taken out of its group is still held on";
}

}  // namespace
}  // namespace landrix
