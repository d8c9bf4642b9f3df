/*
 * Plays small tutorials made of scripted steps through the real iterator and checks what happens
 * and in which order. A tutorial starts inside the registering call when nothing else is playing;
 * otherwise it waits in the queue. The tests finish waiting steps by hand and turn frames so that
 * the play can go on. Results are read from the journal of step calls and save requests, the
 * recorded analytics events, and the progress profile. Several tests queue a second tutorial to
 * see what becomes of it when the first one ends, fails, is destroyed or is cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Tutorial/Core/PrepareLinearTutorial.h"
#include "Scripts/Tutorial/Core/TutorialCheats.h"
#include "engine/app/Log.h"
#include "engine/gui/RecordingGui.h"
#include "tests/game/Tutorial/TutorialFixture.h"

namespace landrix::testing {
namespace {

using Kind = ScriptedStep::Kind;
using Journal = std::vector<std::string>;

class LinearTutorialTest : public ::testing::Test {
protected:
    TutorialWorld world;
};

TEST_F(LinearTutorialTest, PlaysActiveStepsInHierarchyOrderRecordingSavesAndEvents) {
    world.Tutorial("intro", {{"a", Kind::Instant, false, true},
                             {"hidden", Kind::Instant, true, true, false},
                             {"b", Kind::Waits, true, false},
                             {"c", Kind::Instant, true, true}});
    // No frame has been turned yet: the instant step ran within the registering call. It is not a
    // save step, so no "progress:saved" follows it.
    EXPECT_EQ(*world.journal, (Journal{"a:run", "a:complete", "a:dispose", "b:run"}));
    EXPECT_TRUE(world.Iterator().IsTutorialPlaying().Value());

    // The journal is read only after a frame, so the test does not depend on whether the play
    // resumes inside Finish or on the loop's next turn.
    world.Step("b").Finish();
    world.loop.Frame();
    // An analytics step is logged before the progress file is written.
    EXPECT_EQ(*world.journal, (Journal{"a:run", "a:complete", "a:dispose", "b:run", "b:complete", "progress:saved",
                                       "b:dispose", "c:run", "c:complete", "progress:saved", "c:dispose"}));
    // Step b has analytics off, so only a and c send a step event.
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"Tutorial Start intro", "Tutorial Step Complete intro a",
                                                        "Tutorial Step Complete intro c", "Tutorial Finish intro"}));
    // The inactive step takes no part: the last step's index is 2.
    EXPECT_EQ(world.progress.SaveIdAndCompletedSteps().at("intro"), 2);
    EXPECT_TRUE(world.progress.CompletedTutorials.contains("intro"));
    EXPECT_FALSE(world.Iterator().IsTutorialPlaying().Value());
}

TEST_F(LinearTutorialTest, ResumesAfterTheSavedStepReplayingTheSavedOnesWithoutAStartEvent) {
    // The saved value is the index of the last completed step: with 2, steps s0 to s2 are replayed
    // and s3 is the first to run. The start time entry marks the tutorial as already started,
    // which keeps the start event from being sent again.
    world.progress.SaveIdAndCompletedStepsLocale["intro"] = 2;
    world.progress.TutorialsStartTime["intro"] = 0;
    world.Tutorial("intro", {{"s0"}, {"s1"}, {"s2"}, {"s3", Kind::Waits}, {"s4"}});
    EXPECT_EQ(*world.journal, (Journal{"s0:replay", "s1:replay", "s2:replay", "s3:run"}));
    EXPECT_TRUE(world.Events().empty());
}

TEST_F(LinearTutorialTest, ASavedIndexBeyondAShortenedTutorialReplaysWhatThereIsAndEnds) {
    // Both existing indexes, 0 and 1, lie below 7, so every step counts as done and none runs.
    world.progress.SaveIdAndCompletedStepsLocale["intro"] = 7;
    world.progress.TutorialsStartTime["intro"] = 0;
    world.Tutorial("intro", {{"s0"}, {"s1"}});
    EXPECT_EQ(*world.journal, (Journal{"s0:replay", "s1:replay"}));
    EXPECT_FALSE(world.Iterator().IsTutorialPlaying().Value());
}

TEST_F(LinearTutorialTest, DurationsAreWholeSecondsOfPlayedTimeRoundedDown) {
    world.Tutorial("intro", {{"wait", Kind::Waits, false, true}});
    // One frame carries 59.999 s. Rounding to the nearest second would give 60; rounding down
    // gives 59.
    world.loop.clock->SetFrameDelta(59.999);
    world.loop.Frame();
    world.Step("wait").Finish();
    // The ordinary delta is put back so that the closing frame does not add nearly another minute.
    world.loop.clock->SetFrameDelta(1.0 / 60.0);
    world.loop.Frame();
    ASSERT_EQ(world.analytics.Events.size(), 3u);
    EXPECT_EQ(world.analytics.Events[1].Parameters.NumberOf("duration_gametime"), 59.0);
    EXPECT_EQ(world.analytics.Events[2].Parameters.NumberOf("duration"), 59.0);
}

TEST_F(LinearTutorialTest, TheFinishEventIsSentOncePerSaveIdAndAnEmptyTutorialNeverFinishes) {
    world.Tutorial("intro", {{"only", Kind::Instant, true}});
    // The same save id again: its start time and its finish are already recorded, so this play
    // sends neither event. The two starts counted below belong to "intro" and "empty".
    world.Tutorial("intro", {{"again", Kind::Instant, true}});
    world.Tutorial("empty", {});
    world.loop.Frames(2);
    EXPECT_EQ(world.analytics.Count("Tutorial Finish"), 1);
    EXPECT_EQ(world.analytics.Count("Tutorial Start"), 2);
    EXPECT_TRUE(world.progress.TutorialsStartTime.contains("empty"));
    EXPECT_FALSE(world.progress.CompletedTutorials.contains("empty"));
}

TEST_F(LinearTutorialTest, FirstMapOnlyTutorialsAfterTheFirstAreDropped) {
    world.Tutorial("map1", {{"m1", Kind::Waits}}, true);
    world.Tutorial("plain", {{"p"}});
    // Flagged like map1 and queued behind it, so m2 never runs. The unflagged tutorial between
    // them still plays, which shows that the flag decides and the queue is not simply emptied.
    world.Tutorial("map2", {{"m2"}}, true);
    world.Step("m1").Finish();
    world.loop.Frames(2);
    EXPECT_EQ(*world.journal, (Journal{"m1:run", "m1:complete", "m1:dispose", "p:run", "p:complete", "p:dispose"}));
    EXPECT_FALSE(world.Iterator().IsTutorialPlaying().Value());
}

TEST_F(LinearTutorialTest, DestroyingThePlayingTutorialLetsTheNextOnePlay) {
    LinearTutorial& first = world.Tutorial("first", {{"f", Kind::Waits}});
    world.Tutorial("second", {{"s"}});
    Object::Destroy(&first.GetGameObject());
    world.loop.Frames(3);
    // The destroyed tutorial's step is disposed but not completed, and the next tutorial then
    // plays in full.
    EXPECT_EQ(*world.journal, (Journal{"f:run", "f:dispose", "s:run", "s:complete", "s:dispose"}));
}

TEST_F(LinearTutorialTest, AFailingStepEndsOnlyItsTutorial) {
    // The capture is set up first because the failing step already runs inside the registering
    // call.
    LogCapture log;
    world.Tutorial("broken", {{"bad", Kind::Fails}, {"never"}});
    world.Tutorial("next", {{"n"}});
    world.loop.Frames(2);
    // After the failure the step is neither completed nor disposed, and the step behind it is not
    // reached.
    EXPECT_EQ(*world.journal, (Journal{"bad:run", "n:run", "n:complete", "n:dispose"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "the step broke"));
    EXPECT_FALSE(world.Iterator().IsTutorialPlaying().Value());
}

TEST_F(LinearTutorialTest, DisposingTheIteratorCancelsTheWaitingStepAndPlaysNothingMore) {
    world.Tutorial("first", {{"f", Kind::Waits}});
    world.Tutorial("second", {{"s"}});
    world.Iterator().Dispose();
    world.loop.Frames(2);
    // Cancelling disposes the waiting step without completing it, and the queued tutorial does not
    // start.
    EXPECT_EQ(*world.journal, (Journal{"f:run", "f:dispose"}));
    EXPECT_FALSE(world.progress.CompletedTutorials.contains("first"));
}

TEST_F(LinearTutorialTest, CheatsCompleteTheCurrentTutorialAndEveryQueuedOneWithoutPlayingThem) {
    world.Tutorial("first", {{"a"}, {"b", Kind::Waits, false, true}, {"c", Kind::Instant, true}});
    world.Tutorial("second", {{"d", Kind::Waits}});
    // Drops the entries of a and the start of b, so the journal below holds only what the cheat
    // causes.
    world.journal->clear();
    world.Iterator().CompletedAllDetectedLinearTutorial();
    world.loop.Frames(2);
    // The waiting step is completed by the cheat, then disposed once more by its play.
    EXPECT_EQ(*world.journal, (Journal{"b:complete", "b:dispose", "c:complete", "progress:saved", "c:dispose",
                                       "b:dispose", "d:complete", "d:dispose"}));
    // The index of c, which was completed and saved without ever running.
    EXPECT_EQ(world.progress.SaveIdAndCompletedSteps().at("first"), 2);
    EXPECT_TRUE(world.progress.CompletedTutorials.contains("first"));
    // The second never started, so it has no start to measure a finish from.
    EXPECT_FALSE(world.progress.CompletedTutorials.contains("second"));
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"Tutorial Start first", "Tutorial Step Complete first b",
                                                        "Tutorial Finish first"}));
    EXPECT_FALSE(world.Iterator().IsTutorialPlaying().Value());
}

TEST_F(LinearTutorialTest, TheDebugSectionCallsTheIteratorCheatsFromItsButtons) {
    world.Tutorial("first", {{"a", Kind::Waits}});
    TutorialCheats cheats;
    cheats.Construct(world.Iterator());
    EXPECT_EQ(cheats.Name(), "TutorialCheats");
    EXPECT_TRUE(cheats.Foldable());
    EXPECT_FLOAT_EQ(cheats.SortingWeight(), 1.1f);
    RecordingGui gui;
    // The press is set before the pass, so the button with this label finds it when the section is
    // drawn.
    gui.Press("Completed Current LinearTutorial");
    gui.RunPass([&](IGui& pass) { cheats.Draw(pass); });
    world.loop.Frame();
    EXPECT_TRUE(world.progress.CompletedTutorials.contains("first"));
    EXPECT_TRUE(gui.Unanswered().empty());
}

TEST_F(LinearTutorialTest, RegisteringReportsMissingAndRepeatedIdsAndQueuesAll) {
    LogCapture log;
    LinearTutorial& twice = world.Tutorial("twice", {{"t", Kind::Waits}});
    // The same object is registered a second time, so the old and the current name in the
    // duplicate report are equal.
    twice.RegisterTutorial();
    // The fixture names the object "Tutorial " plus the id, hence the trailing space in the
    // expected message.
    world.Tutorial("", {{"unnamed"}});
    world.Tutorial("twice", {{"other"}});
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialLinearIdCheckerRegister We have duplicate old: 'Tutorial twice'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialLinearIdCheckerRegister current duplicate: 'Tutorial twice'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialLinearIdCheckerRegister:We have not assign SaveId for: 'Tutorial '"));
    EXPECT_TRUE(log.Contains(LogType::Error, "shares SaveId 'twice'"));
    world.Step("t").Finish();
    // The frame between the two finishes lets the second play run t again, which gives the step a
    // new completion source for the second Finish to settle.
    world.loop.Frame();
    world.Step("t").Finish();
    world.loop.Frames(2);
    // The tutorial registered twice plays twice; its step is saved nowhere, so it runs again.
    EXPECT_EQ(std::count(world.journal->begin(), world.journal->end(), "t:run"), 2);
    // A missing save id is reported but does not stop the tutorial from playing.
    EXPECT_EQ(std::count(world.journal->begin(), world.journal->end(), "unnamed:run"), 1);
}

TEST_F(LinearTutorialTest, APreparationPlaysItsStepsWithoutProgressOrAnalytics) {
    GameObject& root = GameObject::Create("Prepare");
    auto& prepare = AddInjectedComponent<PrepareLinearTutorial>(root);
    for (const char* name : {"p0", "p1"}) {
        auto& step = AddInjectedComponent<ScriptedStep>(GameObject::Create(name, &root.GetTransform()));
        step.journal = world.journal;
        step.name = name;
        // Both flags are on, so the empty events and progress below come from the preparation and
        // not from the steps' settings.
        step._isSaveStep = true;
        step._isSendAnalytic = true;
    }
    // Injecting the root starts the play, with no register call and no frame, so the steps must
    // have their journal and name by now.
    InjectGameObject(world.container, root);
    EXPECT_FALSE(prepare.IsFirstMapOnly());
    EXPECT_EQ(*world.journal, (Journal{"p0:run", "p0:complete", "p0:dispose", "p1:run", "p1:complete", "p1:dispose"}));
    EXPECT_TRUE(world.analytics.Events.empty());
    EXPECT_TRUE(world.progress.SaveIdAndCompletedSteps().empty());
}

}  // namespace
}  // namespace landrix::testing
