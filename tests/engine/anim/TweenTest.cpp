/*
 * Checks single tweens from creation to their end: easing, delay, loops, pausing, killing,
 * completing, awaiting and the order of callbacks. Most tests drive the fixture's value through
 * ValueTo, run the manual loop and compare the value after a known number of frames. Completing
 * writes the end value, while killing leaves the value where it stands unless told to complete;
 * both make the handle inactive. The last tests cover callbacks that kill or throw, punches and
 * shakes, times that are refused and empty handles.
 */
#include "engine/anim/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/async/Time.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Frames of 1/8 s, exact in binary, so times add up without rounding.
class TweenTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.125};
    float value = 0.0f;

    // The start is not given here: the tween reads it through the getter when it starts, so tests
    // can set value after calling this.
    Tween ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Entry i is the value after frame i + 1, so the starting value is not part of the result.
    std::vector<float> Trace(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            loop.Frame();
            out.push_back(value);
        }
        return out;
    }
};

TEST_F(TweenTest, ValueFollowsItsEaseFrameByFrameAndStopsAtTheEnd) {
    auto tween = ValueTo(8.0f, 1.0f).SetEase(Ease::InQuad);
    // The tween takes 8 frames and the last two must change nothing. After 4 frames, for example,
    // x is 0.5 and the value 8 * 0.25 = 2.
    const auto trace = Trace(10);
    for (int i = 0; i < 8; ++i) {
        const double x = (i + 1) / 8.0;
        EXPECT_NEAR(trace[static_cast<std::size_t>(i)], 8 * x * x, 1e-5) << "frame " << i + 1;
    }
    EXPECT_EQ(trace[9], 8.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, StartsFromTheValueWhenItsDelayEndsAndCallsBackInOrder) {
    std::vector<std::string> calls;
    int updates = 0;
    auto tween = ValueTo(10.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetDelay(0.25f)
                     .OnStart([&] { calls.push_back("start " + std::to_string(static_cast<int>(value))); })
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { calls.push_back("complete"); })
                     .OnKill([&] { calls.push_back("kill"); });
    loop.Frame();
    value = 2.0f;  // changed during the delay: the tween starts from here
    // The delay ends exactly with this second frame: the tween reads 2 as its start and writes it
    // back unchanged. One frame later it is a quarter through, at 4.
    loop.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"start 2"});
    EXPECT_EQ(value, 2.0f);
    loop.Frame();
    EXPECT_FLOAT_EQ(value, 2.0f + 8.0f * 0.25f);
    loop.Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 2", "complete", "kill"}));
    // The end comes in the sixth frame. Updates are counted in frames 2 to 6, the first frame of
    // the delay not among them. Finishing also raises OnKill, after OnComplete.
    EXPECT_EQ(updates, 5) << "the frame the delay ends in renders the start";
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
    Tween made;
    auto maker = loop.loop.AddCallback(PlayerLoopTiming::Update, [&] {
        // The callback runs in every frame; testing the handle makes sure that one tween is
        // created and not replaced later.
        if (!made) made = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    });
    loop.Frame();
    EXPECT_EQ(value, 0.0f);
    loop.Frame();
    EXPECT_FLOAT_EQ(value, 0.125f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> expected;  // value after each of 8 frames of a 0.5 s tween 0 -> 4, 3 loops
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam could not be used,
// as it would bring in a second Test base.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsRepeatAsTheirTypeSays) {
    int steps = 0;
    auto tween = ValueTo(4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, GetParam().type).OnStepComplete([&] {
        ++steps;
    });
    // The duration covers all three loops.
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    // Three loops of four frames, then one frame more to show that the end is kept. Restart shows
    // 0 in the frame that ends a loop except at the very end, Yoyo ends at 4 because its third leg
    // goes forwards, and Incremental starts each loop 4 higher.
    EXPECT_EQ(Trace(13), GetParam().expected);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoopTest,
    ::testing::Values(LoopCase{"Restart", LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 4, 4}},
                      LoopCase{"Yoyo", LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}},
                      LoopCase{
                          "Incremental", LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AnEndlessYoyoCallsBackAtTheEndOfEveryLegAndNeverCompletes) {
    int legs = 0;
    auto tween = ValueTo(1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
        ++legs;
    });
    loop.Frames(2);
    EXPECT_EQ(value, 1.0f);
    loop.Frames(2);
    EXPECT_EQ(value, 0.0f);
    loop.Frames(36);
    // A leg takes two frames, so the 40 frames so far make 20 legs.
    EXPECT_EQ(legs, 20);
    EXPECT_TRUE(tween.IsActive());
    tween.Complete();
    EXPECT_TRUE(tween.IsActive()) << "an endless tween has no end to jump to";
}

TEST_F(TweenTest, ARelativeTweenEndsItsChangeAwayFromTheStart) {
    value = 3.0f;
    // The 2 is read as a change and not as an end value: 3 + 2 = 5.
    auto tween = ValueTo(2.0f, 0.25f).SetRelative();
    loop.Frames(2);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, FromToSetsTheStartValueWhenItStarts) {
    value = 100.0f;
    // There is no getter, since the start is given. It is not written before the delay is over, so
    // value keeps its 100 for the first frame.
    auto tween = Tweens::FromTo([this](float v) { value = v; }, 2.0f, 4.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetDelay(0.25f);
    loop.Frame();
    EXPECT_EQ(value, 100.0f);
    loop.Frame();
    EXPECT_EQ(value, 2.0f);
    loop.Frame();
    EXPECT_EQ(value, 2.5f);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItStandsUnlessAskedToComplete) {
    bool completed = false;
    bool killed = false;
    auto standing =
        ValueTo(8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; }).OnKill([&] {
            killed = true;
        });
    loop.Frames(3);
    standing.Kill();
    loop.Frames(3);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(standing.IsActive());

    auto finishing = ValueTo(-1.0f, 1.0f).OnComplete([&] { completed = true; });
    // No frame has run since the tween was made. Killing with true must therefore start it first,
    // then write the end and call OnComplete.
    finishing.Kill(true);
    EXPECT_EQ(value, -1.0f) << "completing a tween that has not started yet reads its start first";
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KilledAtTheEndOfALoopItStaysAtThatEnd) {
    // Declared before it is assigned because the callback captures it by reference and calls Kill
    // on it.
    Tween looping;
    int steps = 0;
    looping = ValueTo(8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] {
        ++steps;
        // Called from within the loop's end, at the eighth frame. The tween must not go on to
        // rewind for the second loop, which would leave value at 0.
        looping.Kill();
    });
    loop.Frames(12);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(looping.IsActive());
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, CompleteWithoutCallbacksJumpsToTheEndSilentlyAndAFinishedTweenIgnoresIt) {
    int completes = 0;
    auto tween = ValueTo(4.0f, 1.0f).OnComplete([&] { ++completes; });
    loop.Frame();
    tween.Complete(false);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 0);
    // Any further write by the tween would show, since 9 is neither its start nor its end.
    value = 9.0f;
    tween.Complete(true);
    EXPECT_EQ(value, 9.0f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaledValue = 0.0f;
    auto scaled = Tweens::To([&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1.0f, 0.5f)
                      .SetEase(Ease::Linear);
    auto unscaled = ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    loop.Frames(2);
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_EQ(value, 0.5f);
    // At scale 2 one frame is 0.25 s for the scaled tween, half its length. The unscaled one keeps
    // to 0.125 s and goes from 0.5 to 0.75.
    Time::SetTimeScale(2.0f);
    loop.Frame();
    EXPECT_EQ(scaledValue, 0.5f);
    EXPECT_EQ(value, 0.75f);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    // The addresses of these two serve as targets; their values play no part.
    int a = 0, b = 0;
    float other = 0.0f;
    auto first = ValueTo(1.0f, 1.0f).SetTarget(&a);
    auto second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&a);
    auto third = ValueTo(1.0f, 1.0f).SetTarget(&b);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    // The tweens of this target are already gone, so nothing is counted and nothing is completed.
    EXPECT_EQ(Tweens::Kill(&a, true), 0);
    EXPECT_EQ(Tweens::Kill(&b, true), 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AwaitingCompletesWhenTheTweenEndsAndACancelledAwaitKillsIt) {
    auto finishing = ValueTo(1.0f, 0.25f);
    auto done = finishing.AwaitCompletion();
    loop.Frame();
    EXPECT_FALSE(done.IsCompleted());
    loop.Frame();
    EXPECT_EQ(done.Status(), TaskStatus::Succeeded);

    float other = 0.0f;
    auto cancelled =
        Tweens::To([&] { return other; }, [&](float v) { other = v; }, 8.0f, 1.0f).SetEase(Ease::Linear);
    CancellationTokenSource cancel;
    // Awaiting with a token ties the tween to it: Cancel ends the await and kills the tween within
    // the call, with no frame in between. Two frames of an 8 per second rise leave the value at 2.
    auto waiting = cancelled.AwaitCompletion(cancel.Token());
    loop.Frames(2);
    cancel.Cancel();
    EXPECT_EQ(waiting.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(cancelled.IsActive());
    loop.Frames(4);
    EXPECT_EQ(other, 2.0f) << "killed where it stood, not completed";

    auto killedElsewhere = ValueTo(5.0f, 1.0f);
    auto stillWaiting = killedElsewhere.AwaitCompletion(cancel.Token());
    EXPECT_EQ(stillWaiting.Status(), TaskStatus::Canceled) << "an already cancelled token kills at once";
    EXPECT_FALSE(killedElsewhere.IsActive());
}

TEST_F(TweenTest, AKilledTweenEndsItsAwaitWithoutError) {
    auto tween = ValueTo(1.0f, 1.0f);
    // The handle is a parameter by value, so the coroutine keeps its own copy for as long as it
    // waits.
    auto body = [](Tween t) -> Task<int> {
        co_await t.AwaitCompletion();
        co_return 7;
    };
    auto task = body(tween);
    loop.Frame();
    // The await is resumed by this call itself, as the task is complete without another frame, and
    // the body goes on to its return value.
    tween.Kill();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TweenTest, ALinkedTokenKillsTheTween) {
    CancellationTokenSource owner;
    auto tween = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLink(owner.Token());
    loop.Frame();
    owner.Cancel();
    // The frame after the cancellation must not move the value any further than the first one did.
    loop.Frame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 0.125f);
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    auto tween = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear);
    loop.Frame();
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    loop.Frames(3);
    EXPECT_EQ(value, 0.125f);
    tween.Play();
    loop.Frame();
    EXPECT_EQ(value, 0.25f);
    // The three paused frames do not count as elapsed time.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrThrowWithoutHarmingOthers) {
    LogCapture log;
    Tween self;
    self = ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        // True in the second frame. The tween is killed while it is being updated, and the
        // remaining two frames must not touch the value.
        if (value >= 0.25f) self.Kill();
    });
    float other = 0.0f;
    auto throwing = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .OnUpdate([] { throw std::runtime_error("faulty callback"); });
    loop.Frames(4);
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(other, 0.5f);
    EXPECT_TRUE(log.Contains(LogType::Exception, "faulty callback"));
}

TEST_F(TweenTest, ACurveEaseFollowsTheCurveOverTheTweensLength) {
    // A curve over 0..2 that rises to 1 by half way and falls back to 0.
    const AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)};
    auto tween = ValueTo(10.0f, 1.0f).SetEase(curve);
    // The curve's 2 s are fitted to the tween's 1 s, so half way reads the curve at time 1, and
    // 0.75 s reads it at 1.5. As the curve falls back to 0, the tween finishes at its start and
    // not at 10.
    loop.Frames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    loop.Frames(2);
    EXPECT_FLOAT_EQ(value, 10.0f * curve.Evaluate(1.5f));
    loop.Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, APunchSwingsTowardsThePunchFirstAndEndsAtTheStart) {
    value = 1.0f;
    std::vector<float> seen;
    auto punch = Tweens::Punch([this] { return value; },
                               [&](float v) {
                                   value = v;
                                   seen.push_back(v);
                               },
                               0.5f, 1.0f, 4, 0.0f);
    // Nine frames give eight writes, one for each frame of the punch and none after its end.
    loop.Frames(9);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_GT(seen[0], 1.0f);
    for (float v : seen) EXPECT_GE(v, 1.0f) << "elasticity 0 never swings back past the start";
    // The sine makes 4 half swings over the length and decays linearly: an eighth through it is at
    // its peak, 1 + 0.5 * 1 * 0.875 = 1.4375.
    EXPECT_NEAR(seen[0], 1.0f + 0.5f * std::sin(0.125f * 4 * 3.14159265f) * 0.875f, 1e-5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthEndsAtTheStartAndRepeatsForTheSameSeed) {
    auto shake = [&](unsigned seed) {
        // Seeded before the shake is made, so that its random values start from the same point
        // whenever the seed is the same.
        Tweens::SetRandomSeed(seed);
        value = 5.0f;
        std::vector<float> seen;
        auto tween = Tweens::Shake([this] { return value; },
                                   [&](float v) {
                                       value = v;
                                       seen.push_back(v);
                                   },
                                   1.0f, 0.5f, 8);
        // The tween writes into the local vector by reference, so it has to be finished before the
        // function returns. Nine frames outlast it.
        loop.Frames(9);
        return seen;
    };
    const auto first = shake(42);
    const auto again = shake(42);
    const auto other = shake(7);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    for (float v : first) EXPECT_LE(std::fabs(v - 5.0f), 0.5f);
    EXPECT_EQ(first.back(), 5.0f);
    EXPECT_NE(first[2], 5.0f);
}

TEST_F(TweenTest, AnInfiniteOrNaNTimeIsRefusedWhereTheTweenOrSequenceIsMade) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(float)> make;
    };
    const Case cases[] = {
        {"duration", [&](float t) { ValueTo(1.0f, t); }},
        {"delay", [&](float t) { ValueTo(1.0f, 1.0f).SetDelay(t); }},
        {"insert position", [&](float t) { Tweens::CreateSequence().Insert(t, ValueTo(1.0f, 1.0f)); }},
        {"interval", [&](float t) { Tweens::CreateSequence().AppendInterval(t); }},
        {"callback position", [&](float t) { Tweens::CreateSequence().InsertCallback(t, [] {}); }},
    };
    for (const auto& c : cases) {
        for (const float t : {inf, -inf, nan}) {
            SCOPED_TRACE(::testing::Message() << c.name << " " << t);
            // Some cases create a sound tween before the bad time is refused, and that tween may
            // still be running. Clearing the tweens and the value keeps each case apart from the
            // one before.
            Tweens::KillAll();
            value = 0.0f;
            try {
                c.make(t);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
                // The message must name the argument at fault, so the names in the table have to
                // match the engine's wording.
                EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
            }
            // After the refusal nothing may be left behind that would write an infinite or NaN
            // value in later frames.
            for (const float seen : Trace(10)) ASSERT_TRUE(std::isfinite(seen));
        }
    }
    // Negative but finite, so it is accepted and treated as zero: the first frame writes the end
    // value. Negative infinity is refused above.
    ValueTo(1.0f, -2.0f);
    Trace(1);
    EXPECT_EQ(value, 1.0f) << "a negative duration still reads as none";
}

TEST_F(TweenTest, SettingUpAnEmptyHandleIsAWiringError) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_THROW(empty.SetEase(Ease::Linear), std::logic_error);
    // Killing or awaiting an empty handle is allowed: the kill does nothing and the await is
    // complete at once. Setting it up throws, since there is no tween to configure.
    empty.Kill();
    EXPECT_TRUE(empty.AwaitCompletion().IsCompleted());
}

}  // namespace
}  // namespace landrix
