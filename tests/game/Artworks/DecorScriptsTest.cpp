/*
 * Runs the small scripts that turn, rock and move decor objects, and checks where the objects are
 * after a set number of frames. The manual loop advances 0.1 s a frame, so expected angles and
 * positions follow from speed times frames. Each test adds a script to an object, sets its public
 * fields before the first frame, runs the loop and reads the transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Artworks/Scripts/MoveAround.h"
#include "Artworks/Scripts/ObjectFloat.h"
#include "Artworks/Scripts/ObjectPingPongMover.h"
#include "Artworks/Scripts/ObjectRotator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class DecorScriptsTest : public ::testing::Test {
protected:
    // Declared first because the scene manager below is built on it.
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Decor");
    GameObject& object = GameObject::Create("Decor");
    Transform& transform = object.GetTransform();
};

TEST_F(DecorScriptsTest, TurnersTurnTheirObjectAtTheirSpeed) {
    transform.SetPosition(Vec3(2, 0, 3));
    auto& around = object.AddComponent<MoveAround>();
    around.moveSpeed = 30.0f;
    loop.Frames(10);  // the first Update sees the first frame's time
    // 10 frames of 0.1 s at 30 degrees a second make 30 degrees.
    EXPECT_NEAR(transform.EulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(transform.Position(), Vec3(2, 0, 3)) << "in place";

    auto& spinner = GameObject::Create("Spinner");
    auto& rotator = spinner.AddComponent<ObjectRotator>();
    rotator.rotationSpeed = 100.0f;
    rotator.speedModifier = -1;
    loop.Frames(5);
    // 5 frames at 100 degrees a second make 50, and the modifier of -1 turns them to -50, which
    // reads as 310.
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 310.0f, 1e-2f) << "the other way";
    rotator.speedModifier = 0;
    loop.Frames(5);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 310.0f, 1e-2f) << "stopped";
}

TEST_F(DecorScriptsTest, AFloatRocksAboutTheAxesItIsGivenFromItsStartingTurn) {
    transform.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto& rocking = object.AddComponent<ObjectFloat>();
    rocking.floatingAmount = 10.0f;
    rocking.floatingSpeed = 2.0f;
    rocking.X = true;
    loop.Frames(4);
    const float t = static_cast<float>(Time::TimeSinceStart());
    // The swing is half of floatingAmount to either side and is applied on top of the starting
    // turn, not in place of it. At t = 0.4 it would be 10 * sin(0.8) * 0.5, about 3.59 degrees.
    const Quaternion expected = Quaternion::Euler(10.0f * std::sin(t * 2.0f) * 0.5f, 0, 0) * Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(transform.LocalRotation(), expected);
}

TEST_F(DecorScriptsTest, APingPongMoverGoesBackAndForthAndFacesTheWayItGoes) {
    transform.SetLocalScale(Vec3(2, 1, 1));
    // One leg takes 10 frames and the mirroring 2. The checks come a frame or more after each is
    // due, so rounding in the summed frame times cannot fail them.
    auto& mover = object.AddComponent<ObjectPingPongMover>();
    mover.moveDistance = 3.0f;
    mover.moveDuration = 1.0f;
    mover.mirrorDuration = 0.2f;
    loop.Frames(11);
    EXPECT_NEAR(transform.LocalPosition().x, 3.0f, 1e-4f) << "at the far end";
    loop.Frames(3);
    // Only the sign of x changes. The scale of 2 set above is kept, so an object that is not of
    // unit size keeps its size when it turns round.
    EXPECT_NEAR(transform.LocalScale().x, -2.0f, 1e-4f) << "mirrored on its axis";
    loop.Frames(7);
    // This is frame 21, or 2.1 s. Two legs of 1 s leave no room for a separate 0.2 s turn between
    // them, so mirroring has to overlap the movement.
    EXPECT_NEAR(transform.LocalPosition().x, 0.0f, 1e-4f) << "back at the start";
    loop.Frames(3);
    EXPECT_NEAR(transform.LocalScale().x, 2.0f, 1e-4f);
    Object::Destroy(&object);
    // The mover repeats without end, so frames are run after the destroy to show that its movement
    // ends with the object.
    loop.Frames(2);
}

TEST_F(DecorScriptsTest, APingPongMoverOnAnUnknownAxisStaysPut) {
    auto& mover = object.AddComponent<ObjectPingPongMover>();
    // The cast makes a value outside the named axes. Neither position nor scale may change then,
    // so the mirroring must not run on its own.
    mover.axis = static_cast<MovementAxis>(5);
    loop.Frames(15);
    EXPECT_EQ(transform.LocalPosition(), Vec3::zero);
    EXPECT_EQ(transform.LocalScale(), Vec3::one);
}

}  // namespace
}  // namespace landrix
