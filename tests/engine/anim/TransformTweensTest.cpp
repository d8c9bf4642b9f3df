/*
 * Checks the tweens that drive a Transform: moves in world and local space, rotation, scale and
 * punch, and how they are tied to the life of their object. The fixture puts a box under a parent
 * at x = 10, so that world and local positions differ. Frames last 0.25 s, which makes most
 * one-second tweens four frames long. The later tests destroy the box while tweens, a sequence or
 * an awaiting task still depend on it.
 */
#include "engine/anim/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class TransformTweensTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.25};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    Transform& parent = GameObject::Create("Parent").GetTransform();
    Transform& box = GameObject::Create("Box", &parent).GetTransform();

    void SetUp() override { parent.SetPosition(Vec3(10, 0, 0)); }
};

TEST_F(TransformTweensTest, MovesAndScalesReachTheirEndsInWorldOrLocalSpace) {
    auto world = TransformTweens::Move(box, Vec3(14, 4, 0), 1.0f).SetEase(Ease::Linear);
    // The box starts at its parent's world position (10, 0, 0), so half way it is at (12, 2, 0). A
    // move in local space would end 10 further along x.
    loop.Frames(2);
    EXPECT_EQ(box.Position(), Vec3(12, 2, 0));
    loop.Frames(2);
    EXPECT_EQ(box.Position(), Vec3(14, 4, 0));

    auto local = TransformTweens::MoveLocal(box, Vec3(0, 0, 2), 0.5f);
    auto scale = TransformTweens::Scale(box, 3.0f, 0.5f);
    loop.Frames(2);
    EXPECT_EQ(box.LocalPosition(), Vec3(0, 0, 2));
    EXPECT_EQ(box.Position(), Vec3(10, 0, 2));
    EXPECT_EQ(box.LocalScale(), Vec3(3, 3, 3));
}

TEST_F(TransformTweensTest, RotateTurnsThroughTheAnglesAndTheQuaternionFormTakesTheShortWay) {
    std::vector<float> angles;
    auto spin = TransformTweens::Rotate(box, Vec3(0, 720, 0), 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        angles.push_back(box.EulerAngles().y);
    });
    // Each frame turns 180 degrees, so the angle reads 180, 0, 180, 0. Had 720 been reduced to an
    // orientation, the box would not have turned.
    loop.Frames(4);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_NEAR(angles[0], 180, 1e-3);
    EXPECT_NEAR(angles[1], 0, 1e-3) << "a whole turn at half time";
    EXPECT_NEAR(angles[2], 180, 1e-3);

    // From 350 to 10 degrees the short way is 20 degrees through 0, so the middle reads 0. The
    // long way would read 180 there.
    box.SetRotation(Quaternion::Euler(0, 350, 0));
    auto shortWay =
        TransformTweens::RotateQuaternion(box, Quaternion::Euler(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    loop.Frames(2);
    EXPECT_NEAR(box.EulerAngles().y, 0.0f, 1e-2);
}

TEST_F(TransformTweensTest, APunchOfTheScaleReturnsToTheStartingScale) {
    box.SetLocalScale(Vec3(2, 2, 2));
    auto punch = TransformTweens::PunchScale(box, Vec3(1, 1, 1), 1.0f, 2);
    // A quarter through, with 2 half swings in the second, the sine is at its peak: 2 + 1 * sin(pi
    // / 2) * (1 - 0.25) = 2.75.
    loop.Frame();
    EXPECT_FLOAT_EQ(box.LocalScale().x, 2.75f) << "the first swing, decayed by a quarter";
    loop.Frames(3);
    EXPECT_EQ(box.LocalScale(), Vec3(2, 2, 2));
}

TEST_F(TransformTweensTest, TweensDieWithTheirObjectAndAreKilledByTheirTransform) {
    auto moving = TransformTweens::Move(box, Vec3(0, 9, 0), 1.0f);
    auto other = TransformTweens::Move(parent, Vec3(0, 9, 0), 1.0f);
    loop.Frame();
    Object::Destroy(&box.GetGameObject());
    loop.Frames(2);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_TRUE(other.IsActive());
    // No target was set by hand: the tween must have taken its transform as target for this call
    // to find it.
    EXPECT_EQ(Tweens::Kill(&parent), 1);
}

TEST_F(TransformTweensTest, ASequenceGoesOnWhenTheObjectOfOneOfItsTweensDies) {
    // The box's tweens run before and after its death; the parent's move must still finish.
    LogCapture log;
    bool completed = false;
    auto seq = Tweens::CreateSequence();
    seq.Append(TransformTweens::Move(box, Vec3(0, 1, 0), 0.5f))
        .Append(TransformTweens::Move(parent, Vec3(0, 9, 0), 1.0f))
        .Append(TransformTweens::Scale(box, Vec3(2, 2, 2), 0.5f))
        .SetLoops(2, LoopType::Restart)
        .OnComplete([&] { completed = true; });
    loop.Frames(2);
    Object::Destroy(&box.GetGameObject());
    // Two loops of 0.5 + 1 + 0.5 s take 4 s. With the two frames before the destruction, these 16
    // make 4.5 s, enough for both loops even though the box's spans have nothing left to move.
    loop.Frames(16);
    EXPECT_TRUE(completed);
    EXPECT_EQ(parent.Position(), Vec3(0, 9, 0));
    EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

TEST_F(TransformTweensTest, AwaitingWithTheObjectsDestroyTokenEndsCancelledWhenTheObjectDies) {
    auto moving = TransformTweens::Move(box, Vec3(0, 9, 0), 1.0f);
    // Fetched while the box still exists, since the transform cannot be asked after the
    // destruction.
    auto token = box.GetCancellationTokenOnDestroy();
    // The tween and the token are taken by value, so the coroutine holds its own copies while it
    // is suspended.
    auto awaiting = [](Tween tween, CancellationToken token) -> Task<> {
        co_await tween.AwaitCompletion(token);
    };
    auto task = awaiting(moving, token);
    loop.Frame();
    Object::Destroy(&box.GetGameObject());
    loop.Frame();
    ASSERT_TRUE(task.IsCompleted());
    // Ending by the token is reported as cancellation. A tween that is killed while awaited
    // without a token ends the await normally instead.
    EXPECT_THROW(task.GetResult(), OperationCanceled) << "the tween did not complete";
}

}  // namespace
}  // namespace landrix
