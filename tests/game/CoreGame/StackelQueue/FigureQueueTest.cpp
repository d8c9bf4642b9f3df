/*
 * Drives the figure queue from step collections to the tray and on to the count of turns left.
 * Setting up turns the steps into queue elements by weighted random draws, and the first elements
 * are dealt at once as figures that glide into tray slots. Removing the last figure in the tray
 * deals the next set until the queue runs dry. The fixture supplies the board, the random source,
 * a level token and a manual clock, so glides advance only when a test runs frames. The queue must
 * be initialized with its tray bounds before it is set up.
 */
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "Scripts/CoreGame/StackelQueue/TurnsLeftCountProvider.h"
#include "core/Utilities/Random/Random.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "support/ManualLoop.h"
#include "support/ScriptedRandom.h"

namespace landrix {
namespace {

using testing::Board;

// Without rotations the shape keeps the identity turn and costs no random draw, which matters
// wherever a test scripts or counts the draws.
FiguresInStep Shape(FigureType type, int weight, std::vector<FigureRotateData> rotations = {}) {
    return {type, weight, std::move(rotations)};
}

// The building fields stay empty, and that is what leaves this a land step.
BoardStep LandStep(std::vector<FiguresInStep> figures, std::vector<ReliefInStep> reliefs) {
    BoardStep step;
    step.Figures = std::move(figures);
    step.Reliefs = std::move(reliefs);
    return step;
}

// Shapes for a building step come from FiguresForBuildings; the queue does not look at Figures or
// Reliefs in such a step.
BoardStep BuildingStep(std::vector<BuildingInStep> buildings, std::vector<FiguresInStep> figures) {
    BoardStep step;
    step.Buildings = std::move(buildings);
    step.FiguresForBuildings = std::move(figures);
    return step;
}

std::shared_ptr<const BoardStepsCollectionConfig> Collection(std::vector<BoardStep> steps,
                                                             std::string name = "Steps") {
    return std::make_shared<const BoardStepsCollectionConfig>(
        BoardStepsCollectionConfig{std::move(name), std::move(steps)});
}

// Plain single blocks, `count` steps.
std::shared_ptr<const BoardStepsCollectionConfig> Singles(int count) {
    // One shape and one land, each with the whole weight, give the same result for any draw, so
    // tests built on these steps do not depend on the seed.
    return Collection(std::vector<BoardStep>(
        count, LandStep({Shape(FigureType::SingleBlock, 1)}, {{ReliefType::Plain, 1}})));
}

// Angles read back from a quaternion can be off by a tiny fraction, so they are rounded to whole
// degrees and can then be compared exactly.
float YawOf(Quaternion rotation) {
    return std::round(rotation.eulerAngles().y);
}

// Members are destroyed in reverse order, so the queue, declared last, goes before the config,
// board, steps, token source and random source it was built on. Keep new dependencies of the queue
// above it.
struct QueueFixture {
    testing::ManualLoop loop;
    Board board{{8, 8}};
    QueueConfig config;
    BoardStepsProvider steps;
    CancellationTokenSource level;
    std::unique_ptr<IRandom> random;
    std::unique_ptr<FigureQueue> queue;

    explicit QueueFixture(std::unique_ptr<IRandom> source = std::make_unique<Random>(1234))
        : random(std::move(source)) {
        // Tests may change the config after construction, because the queue goes on reading this
        // same object. Two tray slots are the default here; a limit of 0 deals nothing.
        config.MaxQueueSize = 2;
        config.QueueFigureScale = 0.5f;
        config.AppearAnimationDuration = 0.5f;
        config.AppearPositionOffset = Vec3(0.0f, 0.0f, -4.0f);
        queue = std::make_unique<FigureQueue>(config, board.figures, board.factory, board.size, steps,
                                              level.Token(), *random);
        queue->Initialize(Vec3(0.0f, 0.0f, -6.0f), Vec2Int(7, 2));
    }
    // The destructor body runs before any member is destroyed, so waits tied to the level's token
    // are cancelled while the queue, the board and the loop still exist.
    ~QueueFixture() { level.Cancel(); }

    void Setup(BoardStepsProvider::Collections collections) {
        // The steps must be in the provider first, since SetupQueue reads them from there when it
        // builds the elements.
        steps.SetSteps(collections);
        queue->SetupQueue();
    }

    // Holds only what still waits in the queue; figures already dealt to the tray are not in it.
    std::vector<QueueElement> Elements() const {
        return {queue->Queue().RawQueue().begin(), queue->Queue().RawQueue().end()};
    }
};

TEST(FigureQueueTest, EveryStepOfEveryCollectionAddsOneElementInOrder) {
    {
        QueueFixture fixture;
        // With no tray slots nothing is dealt, so the whole sequence stays in the queue where
        // Elements can see it.
        fixture.config.MaxQueueSize = 0;
        fixture.queue->Initialize(Vec3(), Vec2Int(6, 2));
        const auto three = Collection({LandStep({Shape(FigureType::ShapeO, 1)}, {{ReliefType::Plain, 1}}),
                                       LandStep({Shape(FigureType::ShapeI, 1)}, {{ReliefType::Forest, 1}}),
                                       LandStep({Shape(FigureType::ShapeT, 1)}, {{ReliefType::River, 1}})});
        fixture.Setup({three, Collection({BuildingStep({{ReliefType::BuildingQuarry, 1, 1}},
                                                       {Shape(FigureType::SingleBlock, 1)})})});

        // The longest collection has 3 steps, although 3 + 1 = 4 elements are queued.
        EXPECT_EQ(fixture.steps.MaxStep(), 3);
        std::vector<std::string> texts;
        for (const auto& element : fixture.Elements()) texts.push_back(element.ToString());
        EXPECT_EQ(texts, (std::vector<std::string>{"ShapeO, Plain", "ShapeI, Forest", "ShapeT, River",
                                                   "SingleBlock, BuildingQuarry"}));
        EXPECT_EQ(fixture.queue->TotalFiguresLeftRx().Value(), 4);
    }
    QueueFixture one;
    one.Setup({Singles(1)});
    EXPECT_EQ(one.queue->TotalFiguresLeftRx().Value(), 1);
}

TEST(FigureQueueTest, EachStepDrawsItsChoicesByWeightInAFixedOrder) {
    // Land step: shape (O 1, I 3), land (Plain 2, Forest 5), then the turn of the shape (0 w1, 90 w2).
    // Building step: building (Windmill 1, Sawmill 4), shape (Single 1, O 2), then the turn (90, 180).
    // A last land step whose shape has no turns draws no turn.
    auto fixture = std::make_unique<QueueFixture>(std::make_unique<testing::ScriptedRandom>(
        std::vector<std::int32_t>{2, 3, 1, /**/ 0, 1, 1, /**/ 0, 0}));
    fixture->config.MaxQueueSize = 0;
    fixture->queue->Initialize(Vec3(), Vec2Int(6, 2));
    auto building =
        BuildingStep({{ReliefType::BuildingWindmill, 0, 1}, {ReliefType::BuildingSawmill, 0, 4}},
                     {Shape(FigureType::SingleBlock, 1), Shape(FigureType::ShapeO, 2, {{90, 1}, {180, 1}})});
    building.Figures = {Shape(FigureType::ShapeT, 1)};  // ignored in a building step
    building.Reliefs = {{ReliefType::River, 1}};
    fixture->Setup(
        {Collection({LandStep({Shape(FigureType::ShapeO, 1), Shape(FigureType::ShapeI, 3, {{0, 1}, {90, 2}})},
                              {{ReliefType::Plain, 2}, {ReliefType::Forest, 5}}),
                     building, LandStep({Shape(FigureType::ShapeL, 1)}, {{ReliefType::Mountains, 1}})})});

    // The cast holds because this fixture was built with a ScriptedRandom a few lines above.
    const auto& requests = static_cast<testing::ScriptedRandom&>(*fixture->random).Requests();
    using Request = testing::ScriptedRandom::Request;
    // Each request runs from 0 to the total weight of the choice: 1 + 3 = 4 for the shape, 2 + 5 =
    // 7 for the land, 1 + 2 = 3 for the turn. The building step asks for 5, 3 and 2, and the last
    // step for 1 and 1 with no third request. Changing the order of the draws would change what
    // every seed produces.
    EXPECT_EQ(requests,
              (std::vector<Request>{{0, 4}, {0, 7}, {0, 3}, {0, 5}, {0, 3}, {0, 2}, {0, 1}, {0, 1}}));
    const auto elements = fixture->Elements();
    ASSERT_EQ(elements.size(), 3u);
    // A draw is matched against the running sum of the weights. Draw 2 is past ShapeO's 1 and
    // falls to ShapeI, draw 3 is past Plain's 2 and falls to Forest, and draw 1 is past the first
    // turn's 1 and gives 90 degrees.
    EXPECT_EQ(elements[0].ToString(), "ShapeI, Forest");
    EXPECT_EQ(YawOf(elements[0].Rotation), 90.0f);
    // Draw 0 is below the Windmill's weight of 1, so the heavier Sawmill loses; draws of 1 then
    // pass the first entry and pick ShapeO and 180 degrees.
    EXPECT_EQ(elements[1].ToString(), "ShapeO, BuildingWindmill");
    EXPECT_EQ(YawOf(elements[1].Rotation), 180.0f);
    EXPECT_EQ(elements[2].ToString(), "ShapeL, Mountains");
    EXPECT_EQ(elements[2].Rotation, Quaternion::identity);
}

TEST(FigureQueueTest, TurnsAreChosenInProportionToTheirWeights) {
    QueueFixture fixture;
    fixture.config.MaxQueueSize = 0;
    fixture.queue->Initialize(Vec3(), Vec2Int(6, 2));
    const auto step = LandStep({Shape(FigureType::ShapeI, 1, {{0, 1}, {90, 3}})}, {{ReliefType::Plain, 1}});
    fixture.Setup({Collection(std::vector<BoardStep>(4000, step))});
    int turned = 0;
    for (const auto& element : fixture.Elements()) {
        const float yaw = YawOf(element.Rotation);
        ASSERT_TRUE(yaw == 0.0f || yaw == 90.0f) << yaw;
        turned += yaw == 90.0f;
    }
    // Weights 1 and 3 give 3 / 4 = 0.75. Over 4000 draws the standard deviation is about 0.007, so
    // 0.03 leaves a margin of over four deviations, and the fixture's fixed seed makes the result
    // repeatable.
    EXPECT_NEAR(turned / 4000.0, 0.75, 0.03);
}

TEST(FigureQueueTest, ASeedGivesTheSameSequenceEveryTime) {
    const auto mixed = Collection(std::vector<BoardStep>(
        30, LandStep({Shape(FigureType::ShapeO, 1),
                      Shape(FigureType::ShapeL, 2, {{0, 1}, {90, 1}, {180, 1}, {270, 1}})},
                     {{ReliefType::Plain, 1}, {ReliefType::Forest, 1}, {ReliefType::River, 1}})));
    const auto sequence = [&](std::uint32_t seed) {
        QueueFixture fixture(std::make_unique<Random>(seed));
        fixture.Setup({mixed});
        std::vector<std::string> texts;
        // The first two elements have already left the queue as tray figures, so the tray is read
        // first and the remaining 28 elements after it, which keeps the texts in sequence order.
        for (const auto* figure : fixture.queue->ActiveQueueFigures()) {
            texts.push_back(std::string(ToString(figure->FigureType())) + " " +
                            std::string(ToString(figure->ReliefType())));
        }
        for (const auto& element : fixture.Elements()) {
            texts.push_back(element.ToString() + " " +
                            std::to_string(static_cast<int>(YawOf(element.Rotation))));
        }
        return texts;
    };
    EXPECT_EQ(sequence(77), sequence(77));
    EXPECT_NE(sequence(77), sequence(78));
}

// An empty list and a list whose weights add up to 0 fail with different messages. Turns are the
// exception: an empty list of turns is valid, while turns that weigh nothing are an error.
TEST(FigureQueueTest, AStepWithNothingToChooseFailsTheSetupAndQueuesNothing) {
    struct Case {
        const char* name;
        BoardStep step;
        const char* message;
    };
    const Case cases[] = {
        {"no land", LandStep({Shape(FigureType::ShapeO, 1)}, {}), "Provided collection is empty"},
        {"land weighing nothing", LandStep({Shape(FigureType::ShapeO, 1)}, {{ReliefType::Plain, 0}}),
         "The total weight of items is 0"},
        {"shapes weighing nothing", LandStep({Shape(FigureType::ShapeO, 0)}, {{ReliefType::Plain, 1}}),
         "The total weight of items is 0"},
        {"turns weighing nothing",
         LandStep({Shape(FigureType::ShapeO, 1, {{90, 0}})}, {{ReliefType::Plain, 1}}),
         "The total weight of items is 0"},
        {"no building shape", BuildingStep({{ReliefType::BuildingSawmill, 1, 1}}, {}),
         "Provided collection is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueueFixture fixture;
        // Three good steps come before the bad one, so the checks below also show that a failure
        // late in the sequence leaves no earlier element queued and no figure dealt.
        fixture.steps.SetSteps({Singles(3), Collection({c.step})});
        try {
            fixture.queue->SetupQueue();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(fixture.queue->Queue().Count().Value(), 0);
        EXPECT_TRUE(fixture.queue->ActiveQueueFigures().empty());
    }
}

TEST(FigureQueueTest, TheTrayIsRefilledOnlyWhenEveryFigureInItHasBeenPlaced) {
    QueueFixture fixture;
    std::vector<int> totals;
    // Subscribing reports the current value at once, which is why the recorded totals begin with 0
    // before any setup.
    auto watch = fixture.queue->TotalFiguresLeftRx().Subscribe([&](int total) { totals.push_back(total); });
    int refills = 0;
    auto refilled = fixture.queue->ActiveQueueDataUpdated().Subscribe([&] { ++refills; });
    fixture.Setup({Singles(5)});
    auto& queue = *fixture.queue;

    ASSERT_EQ(queue.ActiveQueueFigures().size(), 2u);
    EXPECT_EQ(queue.Queue().Count().Value(), 3);
    EXPECT_EQ(refills, 1);
    // Forty frames outlast the 0.5 second glide, so the position stored below is the slot itself
    // and not a point on the way to it.
    fixture.loop.Frames(40);
    auto* first = queue.ActiveQueueFigures()[0];
    auto* second = queue.ActiveQueueFigures()[1];
    const Vec3 secondAtRest = second->Position();

    auto removal = queue.RemoveFigure(*first);
    EXPECT_TRUE(removal.IsCompleted()) << "nothing dealt, nothing to wait for";
    EXPECT_EQ(queue.ActiveQueueFigures(), std::vector<Figure*>{second});
    EXPECT_EQ(second->Position(), secondAtRest) << "the other figure stays in its slot";
    EXPECT_EQ(refills, 1);

    auto refill = queue.RemoveFigure(*second);
    EXPECT_EQ(queue.ActiveQueueFigures().size(), 2u);
    EXPECT_EQ(refills, 2);
    EXPECT_FALSE(refill.IsCompleted()) << "waits for the new figures to reach their slots";
    fixture.loop.Frames(40);
    EXPECT_TRUE(refill.IsCompleted());

    // This is a copy of the list, needed because the tray changes with each removal. Index 1 goes
    // first to show that the order of placing does not matter.
    auto third = queue.ActiveQueueFigures();
    queue.RemoveFigure(*third[1]).Forget();
    queue.RemoveFigure(*third[0]).Forget();
    ASSERT_EQ(queue.ActiveQueueFigures().size(), 1u) << "the last one alone";
    queue.RemoveFigure(*queue.ActiveQueueFigures()[0]).Forget();
    EXPECT_TRUE(queue.ActiveQueueFigures().empty());
    EXPECT_EQ(refills, 3);
    // The total covers tray and queue together: 5 after setup is 2 dealt plus 3 waiting. Dealing
    // only moves figures between the two, so only a removal lowers it. The last removal finds the
    // queue empty, so it raises no fourth refill.
    EXPECT_EQ(totals, (std::vector<int>{0, 5, 4, 3, 2, 1, 0}));
}

TEST(FigureQueueTest, TraySlotsAreCentredOnTheBoundsAndDealtFiguresGlideIntoThem) {
    QueueFixture fixture;
    auto& queue = *fixture.queue;
    // Bounds 7 wide, 2 slots: slots 3 apart (7 / 2 in whole units); figures at half scale.
    EXPECT_EQ(queue.GetPositionByQueueIndex(0), Vec3(-1.5f, 0.0f, -6.0f));
    EXPECT_EQ(queue.GetPositionByQueueIndex(1), Vec3(1.5f, 0.0f, -6.0f));
    // At half scale a collider of 6 by 4 covers 3 by 2 in the world, which is the slot spacing by
    // the depth of the bounds.
    EXPECT_EQ(queue.FigureColliderSize(), Vec2(6.0f, 4.0f));

    fixture.Setup({Collection({LandStep({Shape(FigureType::ShapeL, 1, {{90, 1}})}, {{ReliefType::Forest, 1}}),
                               LandStep({Shape(FigureType::ShapeO, 1)}, {{ReliefType::Plain, 1}})})});
    auto* turned = queue.ActiveQueueFigures()[0];
    // The slot's z of -6 plus the offset of -4 gives -10.
    EXPECT_EQ(turned->Position(), Vec3(-1.5f, 0.0f, -10.0f)) << "starts at its slot plus the appear offset";
    EXPECT_EQ(YawOf(turned->Rotation()), 90.0f);
    EXPECT_EQ(turned->LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(turned->ColliderSize(), Vec3(4.0f, 0.5f, 6.0f)) << "6 along world x once turned";
    EXPECT_TRUE(turned->IsDraggable());
    for (const auto* block : turned->Blocks()) {
        // The figure's turn moves its blocks around but does not turn them: each block keeps the
        // identity rotation.
        EXPECT_EQ(block->Rotation(), Quaternion::identity);
        EXPECT_EQ(block->Mesh().rfind("Forest/Box", 0), 0u) << block->Mesh();
    }

    fixture.loop.Frames(10);
    EXPECT_GT(turned->Position().z, -10.0f);
    EXPECT_LT(turned->Position().z, -6.0f);
    fixture.loop.Frames(30);
    EXPECT_EQ(turned->Position(), queue.GetPositionByQueueIndex(0));
    EXPECT_EQ(queue.ActiveQueueFigures()[1]->Position(), queue.GetPositionByQueueIndex(1));
}

TEST(FigureQueueTest, TheLevelsEndStopsTheAppearWaitQuietly) {
    QueueFixture fixture;
    fixture.Setup({Singles(4)});
    auto& queue = *fixture.queue;
    const auto tray = queue.ActiveQueueFigures();
    queue.RemoveFigure(*tray[0]).Forget();
    auto refill = queue.RemoveFigure(*tray[1]);
    ASSERT_FALSE(refill.IsCompleted());
    // Cancelling the level mid-glide ends the wait on the next frame. The task counts as succeeded
    // and not as cancelled, so a caller awaiting the removal gets no exception when the level
    // ends.
    fixture.level.Cancel();
    fixture.loop.Frame();
    EXPECT_TRUE(refill.IsCompleted());
    EXPECT_EQ(refill.Status(), TaskStatus::Succeeded);
}

TEST(FigureQueueTest, TheQueueLogNumbersElementsByTheirPlaceInTheWholeSequence) {
    QueueFixture fixture;
    LogCapture log;
    fixture.Setup({Collection(
        {LandStep({Shape(FigureType::SingleBlock, 1)}, {{ReliefType::Plain, 1}}),
         LandStep({Shape(FigureType::SingleBlock, 1)}, {{ReliefType::Plain, 1}}),
         LandStep({Shape(FigureType::ShapeO, 1)}, {{ReliefType::River, 1}}),
         BuildingStep({{ReliefType::BuildingSawmill, 1, 1}}, {Shape(FigureType::SingleBlock, 1)})})});
    // The tray has taken elements 1 and 2, so the log starts at 3. A separator follows each
    // element, the last one included.
    const std::string text = "3 : ShapeO, River ||| 4 : SingleBlock, BuildingSawmill ||| ";
    EXPECT_EQ(fixture.queue->Cheats_LogQueue(), text);
    EXPECT_TRUE(log.Contains(text));

    // The first call deals elements 3 and 4 and empties the queue; the second discards them with
    // nothing left to deal.
    fixture.queue->Cheats_NextSet();
    fixture.queue->Cheats_NextSet();
    EXPECT_EQ(fixture.queue->Cheats_LogQueue(), "");
}

TEST(FigureQueueTest, NextSetDiscardsTheTrayWhileItStillGlidesAndDealsTheNextFigures) {
    QueueFixture fixture;
    fixture.Setup({Singles(5)});
    auto& queue = *fixture.queue;
    const auto discarded = queue.ActiveQueueFigures();
    // The token is taken beforehand because the figure is destroyed by the next call, while the
    // token can still be asked afterwards.
    const auto token = discarded[0]->GetCancellationTokenOnDestroy();

    queue.Cheats_NextSet();  // mid-glide
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(queue.ActiveQueueFigures().size(), 2u);
    // Discarded figures count as used: 5 - 2 = 3, of which 2 are in the tray and 1 waits. The
    // factory's count of 2 shows that the old figures are gone.
    EXPECT_EQ(queue.TotalFiguresLeftRx().Value(), 3);
    EXPECT_EQ(fixture.board.factory.Count(), 2u);
    fixture.loop.Frames(40);
    EXPECT_EQ(queue.ActiveQueueFigures()[1]->Position(), queue.GetPositionByQueueIndex(1));
}

TEST(FigureQueueTest, AReviveQueueHoldsExactlyTheReviveSteps) {
    QueueFixture fixture;
    fixture.Setup({Singles(2)});
    // The loop runs over a copy, since RemoveFigure changes the tray's own list and would upset
    // the iteration.
    for (auto* figure : std::vector<Figure*>(fixture.queue->ActiveQueueFigures()))
        fixture.queue->RemoveFigure(*figure).Forget();
    ASSERT_EQ(fixture.queue->TotalFiguresLeftRx().Value(), 0);

    fixture.Setup(
        {Collection({LandStep({Shape(FigureType::ShapeI, 1)}, {{ReliefType::River, 1}})}), Singles(2)});
    // A second setup on the same queue starts from the new steps alone, 1 + 2 = 3, and deals them
    // in collection order.
    EXPECT_EQ(fixture.queue->TotalFiguresLeftRx().Value(), 3);
    EXPECT_EQ(fixture.queue->ActiveQueueFigures()[0]->FigureType(), FigureType::ShapeI);
}

// The queue is built here without the fixture, whose constructor would already have called
// Initialize.
TEST(FigureQueueTest, SettingUpBeforeTheTrayIsLaidOutIsAWiringError) {
    testing::ManualLoop loop;
    Board board({8, 8});
    QueueConfig config;
    BoardStepsProvider steps;
    Random random(1);
    FigureQueue queue(config, board.figures, board.factory, board.size, steps, CancellationToken(), random);
    steps.SetSteps({Singles(1)});
    EXPECT_THROW(queue.SetupQueue(), std::logic_error);
}

TEST(TurnsLeftCountProviderTest, FollowsTheFiguresLeftFromInitializeUntilDispose) {
    QueueFixture fixture;
    TurnsLeftCountProvider turns(*fixture.queue);
    EXPECT_EQ(turns.TurnsLeft().Value(), 0);
    fixture.Setup({Singles(3)});
    EXPECT_EQ(turns.TurnsLeft().Value(), 0) << "not yet initialized";
    turns.Initialize();
    // Initialize picks up the current total at once and does not wait for the next change.
    EXPECT_EQ(turns.TurnsLeft().Value(), 3);
    fixture.queue->RemoveFigure(*fixture.queue->ActiveQueueFigures()[0]).Forget();
    EXPECT_EQ(turns.TurnsLeft().Value(), 2);
    turns.Dispose();
    fixture.queue->RemoveFigure(*fixture.queue->ActiveQueueFigures()[0]).Forget();
    // The queue itself is down to 1 by now; after Dispose the count keeps its last value.
    EXPECT_EQ(turns.TurnsLeft().Value(), 2);
}

TEST(TurnsLeftCountProviderTest, BoundUnderTheirInterfacesTheContainerStartsAndStopsTheCount) {
    QueueFixture fixture;
    fixture.Setup({Singles(3)});
    {
        Container container;
        container.BindInterfacesTo<FigureQueue>().FromInstance(*fixture.queue);
        container.BindInterfacesTo<TurnsLeftCountProvider>()
            .FromFactory([](Container& c) {
                return std::make_unique<TurnsLeftCountProvider>(c.Resolve<IFigureQueueProvider>());
            })
            .AsSingle();
        // Resolving the roots creates the counter and initializes it, so it shows 3 although this
        // test never calls Initialize on it.
        container.ResolveRoots();
        EXPECT_EQ(&container.Resolve<IFigureQueueProvider>(), fixture.queue.get());
        const auto& turns = container.Resolve<ITurnsLeftCountProvider>();
        EXPECT_EQ(turns.TurnsLeft().Value(), 3) << "initialized by the container";
        fixture.queue->RemoveFigure(*fixture.queue->ActiveQueueFigures()[0]).Forget();
        EXPECT_EQ(turns.TurnsLeft().Value(), 2);
    }
}

}  // namespace
}  // namespace landrix
