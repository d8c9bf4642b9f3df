/*
 * Plays the tween recipes on a real transform in frames of fixed length and checks when they end,
 * where they leave the object and which callbacks fire. Each recipe is set up through its fields
 * and played on the fixture's root with counting callbacks, then stepped until its tween is no
 * longer active. The last test plays nothing: it reads a recipe from JSON and checks the type and
 * settings it gets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/CoreIntegration/Tweens/FloatingAnimation.h"
#include "Scripts/CoreIntegration/Tweens/PunchScaleAnimation.h"
#include "Scripts/CoreIntegration/Tweens/ScaleAnimation.h"
#include "Scripts/CoreIntegration/GameTypes.h"
#include "Scripts/CoreIntegration/Tweens/TweenExtensions.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Tenth-of-a-second frames; a tween moves from the frame after the one it is made in.
class TweenPresetsTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.1};
    // Built on the loop above and needed by the scene and root below, so the order of these
    // members matters.
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Test");
    Transform& root = GameObject::Create("Root").GetTransform();
    int starts = 0, completions = 0, reached = 0;
    // Stays -1 until the position is first reported; frames are counted from 1.
    int reachedAtFrame = -1;

    // Frames until the tween dies, recording the frame at which the position was reached.
    int RunOut(const Tween& tween, int maxFrames = 40) {
        // The limit makes a tween that does not end show up as a wrong frame count instead of a
        // hung test. At the default of 40 frames that is 4 s.
        int frame = 0;
        while (tween.IsActive() && frame < maxFrames) {
            loop.Frame();
            ++frame;
            // Only the first frame is kept, so later reports raise the counter without moving the
            // recorded frame.
            if (reached && reachedAtFrame < 0) reachedAtFrame = frame;
        }
        return frame;
    }
    auto OnStart() { return [this] { ++starts; }; }
    auto OnComplete() { return [this] { ++completions; }; }
    auto OnReached() { return [this] { ++reached; }; }
};

// Lasts 0.5 s up, 0.3 s of pause and 0.5 s back, 1.3 s in all, which makes 13 frames.
ScaleAnimation ScaleUpPauseAndBack() {
    ScaleAnimation recipe;
    recipe._duration = 0.5f;
    recipe._scaleFrom = 1.0f;
    recipe._scaleTo = 2.0f;
    recipe._afterScaleInterval = 0.3f;
    recipe._scaleBackAtEnd = true;
    return recipe;
}

TEST_F(TweenPresetsTest, TheWholePositionOfAScaleWithAPauseAndAScaleBackIsTheEndOfTheFirstScale) {
    const auto recipe = ScaleUpPauseAndBack();
    // The final argument is the fraction at which the position is reported. It is measured on the
    // first scale alone: 1.0 means 0.5 s, not 1.3 s.
    Tween tween = recipe.Play(root, OnStart(), OnComplete(), OnReached(), 1.0f);
    const int frames = RunOut(tween);
    EXPECT_EQ(frames, 13) << "1.3 s of sequence";
    EXPECT_EQ(reachedAtFrame, 6) << "seen at the frame after the tween passed 0.5 s, not at its end";
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(root.LocalScale(), Vec3::one) << "scaled back";
}

TEST_F(TweenPresetsTest, APositionNotReachedBeforeTheRootDiesIsReportedWhenTheTweenStops) {
    PunchScaleAnimation punch;
    punch._duration = 1.0f;
    // A fraction of 0.8 falls at 0.8 s, and the root is destroyed after three frames, about 0.3 s
    // in. The report is therefore still due and comes when the tween stops, while completion is
    // not reported.
    Tween tween = punch.Play(root, OnStart(), OnComplete(), OnReached(), 0.8f);
    loop.Frames(3);
    EXPECT_EQ(reached, 0);
    Object::Destroy(&root.GetGameObject());
    loop.Frames(3);
    EXPECT_FALSE(tween.IsActive()) << "the tween dies with its root";
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenPresetsTest, APunchSwingsTheScaleAndEndsWhereItStarted) {
    PunchScaleAnimation punch;
    punch._duration = 1.0f;
    punch._scalePunch = Vec3(0.5f, 0.5f, 0.5f);
    punch._vibrato = 4;  // quarter-second swings, so the frames do not all fall on its rest points
    Tween tween = punch.Play(root, nullptr, OnComplete());
    float largest = 1.0f;
    while (tween.IsActive()) {
        loop.Frame();
        largest = std::max(largest, root.LocalScale().x);
    }
    // The punch of 0.5 on a scale of 1 may peak at 1.5 at most, with a little room for rounding.
    // Passing 1.2 proves that a real swing was seen.
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.5f + 1e-4f);
    EXPECT_EQ(root.LocalScale(), Vec3::one);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPresetsTest, AFloatDriftsAlongItsDirectionWhileTheGroupFadesInAndOut) {
    auto& group = root.GetGameObject().AddComponent<CanvasGroup>();
    FloatingAnimation floating;
    floating._duration = 1.0f;
    floating._speed = 2.0f;
    // Deliberately not of unit length: normalised it moves 2 × 1 = 2 units, from y 1 to 3, where
    // the raw vector would carry it to 7.
    floating._floatDirection = Vec3(0, 3, 0);
    floating._changeOpacity = true;
    floating._canvasGroup = &group;
    floating._indicatorFadeDuration = 0.2f;
    floating._indicatorShowDuration = 0.4f;
    root.SetPosition(Vec3(1, 1, 1));
    Tween tween = floating.Play(root, nullptr, nullptr);
    // A fade of 0.2 s followed by 0.4 s of showing keeps the group opaque from about 0.2 to 0.6 s,
    // so five frames land inside that stretch.
    loop.Frames(5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "shown in the middle";
    RunOut(tween);
    EXPECT_EQ(root.Position(), Vec3(1, 3, 1)) << "speed × duration along the normalised direction";
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

TEST_F(TweenPresetsTest, ForceCompleteJumpsARunningTweenToItsEndAndLeavesAFinishedOneAlone) {
    ScaleAnimation grow;
    grow._duration = 1.0f;
    grow._scaleTo = 3.0f;
    Tween tween = grow.Play(root, nullptr, OnComplete());
    loop.Frames(2);
    TweenExtensions::ForceComplete(tween, false);
    EXPECT_EQ(root.LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completions, 0) << "without callbacks";
    EXPECT_FALSE(tween.IsActive());

    // A second run that ends by itself brings the count to one; forcing it afterwards, even with
    // callbacks asked for, must not add another.
    Tween again = grow.Play(root, nullptr, OnComplete());
    RunOut(again);
    EXPECT_EQ(completions, 1);
    TweenExtensions::ForceComplete(again, true);
    EXPECT_EQ(completions, 1) << "a finished tween is not completed twice";
}

TEST(TweenAnimationTypes, SettingsContentHoldsAnyRecipeByItsTypeName) {
    // This test does not use the fixture, and the type name in the JSON can only be resolved once
    // the types are registered.
    RegisterEngineTypes();
    RegisterGameTypes();
    std::unique_ptr<BaseTweenAnimation> recipe;
    const auto report = Json::TryPopulateFromText(
        recipe, R"({"$type": "ScaleAnimation", "_duration": 0.25, "_scaleTo": 1.3, "_scaleBackAtEnd": true,
                    "_scaleBackEase": "InBack"})");
    ASSERT_TRUE(report.Ok());
    // The pointer started out empty, so the cast shows that the reader created the concrete recipe
    // named by the type key.
    const auto* scale = dynamic_cast<const ScaleAnimation*>(recipe.get());
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->Duration(), 0.25f);
    EXPECT_EQ(scale->_scaleTo, 1.3f);
    EXPECT_TRUE(scale->_scaleBackAtEnd);
    EXPECT_EQ(scale->_scaleBackEase, Ease::InBack);
}

}  // namespace
}  // namespace landrix
