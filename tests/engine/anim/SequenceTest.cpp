/*
 * Plays sequences of tweens frame by frame and compares the driven floats with values worked out
 * from the timeline. Append, Join, Insert and Prepend place tweens on it, and from then on the
 * sequence alone moves them. The fixture's To builds a tween on one of four floats, and RunTo
 * advances the loop to a given clock time. Frames of 0.125 s are exact in binary, so most checks
 * fall precisely on the boundaries of tweens and loops. Later tests cover loops, killing,
 * completing and the misuse that throws.
 */
#include "engine/anim/Sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.125};
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;

    // The getter and setter keep a reference to v, so v must outlive the tween; the fixture's
    // members do.
    static Tween To(float& v, float end, float duration, Ease ease) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(ease);
    }
    // Stops at the first frame at or after the given time, so successive calls need rising times.
    // The small margin keeps a rounding error in the clock from costing an extra frame.
    void RunTo(double seconds) {
        while (Time::TimeSinceStart() + 1e-9 < seconds) loop.Frame();
    }
};

TEST_F(SequenceTest, ValuesAtSetTimesFollowEachTweensEaseOnTheTimeline) {
    // a [0, 1] linear 0->8; a pause [1, 1.5]; b [1.5, 2.5] in-quad 0->2; c joined with b [1.5, 2]
    // out-cubic 10->0; d inserted [0.25, 0.75] in-out-sine 0->1.
    c = 10.0f;
    // Append starts at the current end of the sequence, Join at the start of the tween appended
    // last, and Insert at a given time. The length is 1 + 0.5 + 1 = 2.5 s, as c and d lie inside
    // the spans of others.
    auto seq = Tweens::CreateSequence();
    seq.Append(To(a, 8, 1, Ease::Linear))
        .AppendInterval(0.5f)
        .Append(To(b, 2, 1, Ease::InQuad))
        .Join(To(c, 0, 0.5f, Ease::OutCubic))
        .Insert(0.25f, To(d, 1, 0.5f, Ease::InOutSine));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "nested tweens play only through their sequence";

    const auto inOutSine = [](double x) { return -(std::cos(std::numbers::pi * x) - 1) / 2; };
    const auto inQuad = [](double x) { return x * x; };
    const auto outCubic = [](double x) { return 1 - std::pow(1 - x, 3); };
    struct Row {
        double time, a, b, c, d;
    };
    // At 1.75 s, for example, b is a quarter through and stands at 2 * 0.0625 = 0.125, while c is
    // half way through its shorter span and stands at 10 * (1 - 0.875) = 1.25.
    const Row rows[] = {
        {0.125, 1, 0, 10, 0},
        {0.5, 4, 0, 10, inOutSine(0.5)},
        {0.625, 5, 0, 10, inOutSine(0.75)},
        {1.0, 8, 0, 10, 1},
        {1.25, 8, 0, 10, 1},
        {1.75, 8, 2 * inQuad(0.25), 10 * (1 - outCubic(0.5)), 1},
        {2.0, 8, 2 * inQuad(0.5), 0, 1},
        {2.375, 8, 2 * inQuad(0.875), 0, 1},
        {2.5, 8, 2, 0, 1},
    };
    for (const auto& row : rows) {
        RunTo(row.time);
        EXPECT_NEAR(a, row.a, 1e-5) << "a at " << row.time;
        EXPECT_NEAR(b, row.b, 1e-5) << "b at " << row.time;
        EXPECT_NEAR(c, row.c, 1e-5) << "c at " << row.time;
        EXPECT_NEAR(d, row.d, 1e-5) << "d at " << row.time;
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenThePlayheadReachesThem) {
    auto seq = Tweens::CreateSequence();
    seq.AppendInterval(0.5f).Append(To(a, 4, 0.5f, Ease::Linear));
    RunTo(0.25);
    // Changed while the sequence is still in its pause. The tween starts at 0.5 s from 2, so half
    // way, at 0.75 s, it stands at 3; a start read when the sequence was built would give 2.
    a = 2.0f;
    RunTo(0.75);
    EXPECT_FLOAT_EQ(a, 3.0f);
}

TEST_F(SequenceTest, CallbacksRunOnceWhenThePlayheadPassesThem) {
    std::vector<std::string> calls;
    auto seq = Tweens::CreateSequence();
    // Placed on the timeline, these are "start" at 0, "middle" at 0.5, "late" at 0.8 and the end
    // at 1.0. "late" falls between two frames and runs in the one at 0.875 s. "middle a=1"
    // requires that a has received its end value before the callback runs, since the cast to int
    // would turn 0.99 into 0.
    seq.InsertCallback(0.0f, [&] { calls.push_back("start"); })
        .Append(To(a, 1, 0.5f, Ease::Linear))
        .AppendCallback([&] { calls.push_back("middle a=" + std::to_string(static_cast<int>(a))); })
        .Append(To(b, 1, 0.5f, Ease::Linear))
        .InsertCallback(0.8f, [&] { calls.push_back("late"); })
        .OnComplete([&] { calls.push_back("complete"); });
    loop.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    RunTo(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle a=1", "late", "complete"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheTimelineAndYoyoLoopsPlayItBackwards) {
    int starts = 0;
    auto restart = Tweens::CreateSequence();
    restart.AppendCallback([&] { ++starts; })
        .Append(To(a, 1, 0.25f, Ease::Linear))
        .Append(To(b, 1, 0.25f, Ease::Linear));
    restart.SetLoops(2);
    auto yoyo = Tweens::CreateSequence();
    yoyo.Append(To(c, 1, 0.25f, Ease::Linear)).Append(To(d, 1, 0.25f, Ease::Linear));
    yoyo.SetLoops(2, LoopType::Yoyo);

    // At a loop's exact end a restarting sequence already stands at the start of the next loop.
    std::vector<std::vector<float>> seen;
    // Each loop lasts 0.5 s, four frames. In the fourth the restarting pair is back at 0, 0 while
    // the yoyo pair stands at its far end 1, 1; in the eighth the restarting pair stays at 1, 1
    // because no loop follows.
    for (int i = 0; i < 8; ++i) {
        loop.Frame();
        seen.push_back({a, b, c, d});
    }
    const std::vector<std::vector<float>> expected = {
        {0.5f, 0, 0.5f, 0}, {1, 0, 1, 0}, {1, 0.5f, 1, 0.5f}, {0, 0, 1, 1},
        {0.5f, 0, 1, 0.5f}, {1, 0, 1, 0}, {1, 0.5f, 0.5f, 0}, {1, 1, 0, 0},
    };
    EXPECT_EQ(seen, expected);
    // The callback at time 0 belongs to the timeline and runs once in each of the two loops.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(restart.IsActive());
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, PrependMovesEverythingLaterAndDelaysShiftNestedTweens) {
    auto seq = Tweens::CreateSequence();
    seq.Append(To(a, 1, 0.5f, Ease::Linear)).AppendInterval(0.25f);
    // The prepended tween takes 0.25 + 0.5 s, so a moves from [0, 0.5] to [0.75, 1.25] and the
    // closing pause ends at 1.5 s. That pause keeps the sequence active after a has arrived.
    seq.Prepend(To(b, 1, 0.5f, Ease::Linear).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    RunTo(0.25);
    EXPECT_EQ(b, 0.0f);
    RunTo(0.5);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(a, 0.0f);
    RunTo(1.0);
    EXPECT_EQ(a, 0.5f);
    RunTo(1.25);
    EXPECT_EQ(a, 1.0f);
    EXPECT_TRUE(seq.IsActive());
    RunTo(1.5);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsWhereItStands) {
    bool nestedKilled = false;
    auto nested = To(a, 1, 1, Ease::Linear).OnKill([&] { nestedKilled = true; });
    auto seq = Tweens::CreateSequence();
    seq.Append(nested);
    loop.Frames(2);
    seq.Kill();
    loop.Frames(2);
    EXPECT_EQ(a, 0.25f);
    EXPECT_TRUE(nestedKilled);
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, CompletingASequenceRunsEveryNestedTweenToItsEnd) {
    int callbacks = 0;
    auto seq = Tweens::CreateSequence();
    seq.Append(To(a, 3, 1, Ease::InQuad))
        .AppendCallback([&] { ++callbacks; })
        .Append(To(b, 2, 1, Ease::OutQuad));
    loop.Frame();
    // b has not begun at this point and must still be carried to its end. The false suppresses the
    // callback lying between the two tweens.
    seq.Complete(false);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, MisuseIsAWiringError) {
    auto seq = Tweens::CreateSequence();
    auto tween = To(a, 1, 1, Ease::Linear);
    seq.Append(tween);
    EXPECT_THROW(Tweens::CreateSequence().Append(tween), std::logic_error) << "already nested";
    // An endless tween has no length, so nothing could be placed after it.
    EXPECT_THROW(seq.Append(To(b, 1, 1, Ease::Linear).SetLoops(-1)), std::logic_error);
    // One frame starts the sequence, after which its timeline can no longer be extended. In the
    // same way, the tween below has run a frame by itself and can no longer be nested.
    loop.Frame();
    EXPECT_THROW(seq.Append(To(c, 1, 1, Ease::Linear)), std::logic_error) << "already started";
    auto started = To(d, 1, 1, Ease::Linear);
    loop.Frame();
    EXPECT_THROW(Tweens::CreateSequence().Append(started), std::logic_error);
}

}  // namespace
}  // namespace landrix
