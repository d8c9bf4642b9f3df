/*
 * Checks that game input is switched off by counted handles: it stays off while at least one
 * handle is held and returns with the last one. Alongside the count, the disabler holds a single
 * lock on the UI, visible here as the raycaster being disabled. The raycaster is registered
 * through a static utility, so every test has to set it up and clear it again.
 */
#include "Scripts/CoreGame/Inputs/GameInputDisabler.h"

#include <gtest/gtest.h>

#include "core/Utilities/Engine/InputUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class GameInputDisablerTest : public ::testing::Test {
protected:
    // Order matters: the scene manager is built on the loop, and the canvas is created once there
    // is a scene.
    testing::ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Level");
    GraphicRaycaster& raycaster = GameObject::Create("Canvas").AddComponent<GraphicRaycaster>();
    GameInputDisabler disabler;

    void SetUp() override { InputUtility::SetUiGraphicRaycaster(&raycaster); }
    // The disabler goes first, while its raycaster is still registered. The static pointer is then
    // cleared so that it does not point to a destroyed canvas in the next test.
    void TearDown() override {
        disabler.Dispose();
        InputUtility::SetUiGraphicRaycaster(nullptr);
    }
    bool Enabled() const { return disabler.IsInputEnabledRx().Value(); }
};

TEST_F(GameInputDisablerTest, InputComesBackOnlyWhenEveryHandleIsDisposedAndEachCountsOnce) {
    auto first = disabler.DisableInput();
    auto second = disabler.DisableInput();
    EXPECT_FALSE(Enabled());
    EXPECT_FALSE(raycaster.Enabled()) << "the UI input lock is taken";
    first.Dispose();
    first.Dispose();
    EXPECT_FALSE(Enabled()) << "a second dispose of one handle counts nothing";
    EXPECT_EQ(disabler.DisablesCount(), 1);
    EXPECT_FALSE(raycaster.Enabled());
    second.Dispose();
    EXPECT_TRUE(Enabled());
    EXPECT_TRUE(raycaster.Enabled()) << "released once, with the last handle";
    EXPECT_EQ(disabler.DisablesCount(), 0);
}

TEST_F(GameInputDisablerTest, TheUiLockIsTakenOncePerPeriodAndADisposedDisablerHoldsNone) {
    {
        // Both handles are released by leaving this scope, without an explicit Dispose.
        auto hold = disabler.DisableInput();
        auto again = disabler.DisableInput();
    }
    EXPECT_TRUE(raycaster.Enabled());
    auto held = disabler.DisableInput();
    EXPECT_FALSE(raycaster.Enabled()) << "a new period takes the lock again";
    disabler.Dispose();
    EXPECT_TRUE(raycaster.Enabled()) << "the scene's end releases what is held";
}

TEST_F(GameInputDisablerTest, AHandleThatOutlivesItsDisablerReleasesNothing) {
    // Lives outside the scope of the disabler, so the handle is disposed when the object that
    // issued it no longer exists.
    Subscription late;
    {
        GameInputDisabler shortLived;
        late = shortLived.DisableInput();
        shortLived.Dispose();
    }
    late.Dispose();
    EXPECT_TRUE(raycaster.Enabled());
}

}  // namespace
}  // namespace landrix
