/*
 * Follows the lifecycle hooks that a container runs on its objects: making and initializing them
 * in ResolveRoots, ticking them each frame, and disposing them when the container is destroyed.
 * Recorder objects write each event to a shared journal, and tests compare that journal with an
 * exact sequence. Take empties it between phases, so each comparison sees only the events since
 * the last call. Order is therefore part of what is tested, not just which hooks ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Points at the log of the running fixture. Recorders have to be made and destroyed between SetUp
// and TearDown, since Note follows this pointer unchecked; locals of a test body meet that rule.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& entry) {
    journal->push_back(entry);
}

// Writes every hook call and its own making and destruction to the journal.
class Recorder : public IInitializable, public IDisposable, public ITickable, public ILateTickable {
public:
    explicit Recorder(std::string name = "?") : _name(std::move(name)) { Note("make " + _name); }
    ~Recorder() override { Note("destroy " + _name); }
    void Initialize() override { Note("init " + _name); }
    void Dispose() override { Note("dispose " + _name); }
    void Tick() override { Note("tick " + _name); }
    void LateTick() override { Note("late " + _name); }

private:
    std::string _name;
};

// Each name gives a distinct class. That matters because AsSingle shares one object per class, so
// plain Recorder bindings would not stay separate.
template <const char* Name>
struct Named : Recorder {
    Named() : Recorder(Name) {}
};
// A pointer template argument needs an object with static storage, so the names are arrays here; a
// string literal could not be passed directly.
constexpr char A[] = "A";
constexpr char B[] = "B";
constexpr char C[] = "C";

class HooksTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }

    // Returns the entries so far and leaves the log empty for the next phase.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(HooksTest, NonLazyObjectsAreMadeWhenTheRootsAreResolvedAndLazyOnesWhenAskedFor) {
    Container container;
    container.Bind<Named<A>>().AsSingle();
    container.Bind<Named<B>>().AsSingle().NonLazy();
    EXPECT_TRUE(log.empty());

    // Only B is marked NonLazy, so A stays unmade until something asks for it.
    container.ResolveRoots();
    EXPECT_EQ(Take(), (std::vector<std::string>{"make B"}));
    container.Resolve<Named<A>>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"make A"}));
}

TEST_F(HooksTest, InitializeRunsOnceInBindingOrderForObjectsBoundUnderIt) {
    Container container;
    container.Bind<Named<C>>().To<IInitializable>().AsSingle();
    container.Bind<Named<A>>().To<Named<A>>().AsSingle();  // not under the hook: made, never initialized
    container.Bind<Named<B>>().To<IInitializable, Named<B>>().AsSingle();
    // A second binding of the same single object. It must lead neither to another "make B" nor to
    // another "init B".
    container.Bind<Named<B>>().To<IInitializable>().WithId("AGAIN").AsSingle();
    container.Resolve<Named<A>>();
    Take();

    container.ResolveRoots();
    // C and B are made although neither is NonLazy, because being bound under IInitializable is
    // enough. Both exist before the first Initialize runs, so a hook can count on the other
    // objects under it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"make C", "make B", "init C", "init B"}));
    container.ResolveRoots();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HooksTest, ABindingAddedAfterTheRootsTakesPartInTheNextCall) {
    Container container;
    container.Bind<Named<A>>().To<IInitializable>().AsSingle();
    container.ResolveRoots();
    container.Bind<Named<B>>().To<IInitializable>().AsSingle();
    container.ResolveRoots();
    // The second call initializes only B; A was done in the first and is not repeated.
    EXPECT_EQ(Take(), (std::vector<std::string>{"make A", "init A", "make B", "init B"}));
}

TEST_F(HooksTest, DisposeRunsByOrderThenInReverseBindingOrderBeforeOwnedObjectsAreDestroyed) {
    Recorder given("given");
    {
        Container container;
        container.Bind<Named<A>>().To<IDisposable>().AsSingle();
        container.Bind<Recorder>().To<IDisposable>().FromInstance(given);
        container.Bind<Named<B>>().To<IDisposable>().AsSingle().WithDisposeOrder(-1);
        container.Bind<Named<C>>().To<IDisposable>().AsSingle();
        container.ResolveRoots();
        Take();
    }
    // B goes first because of its order of -1. The others keep the default and run in reverse
    // binding order: C, given, A. Destruction starts only after the last Dispose and skips
    // "given", which the container does not own.
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose B", "dispose C", "dispose given", "dispose A",
                                                "destroy C", "destroy B", "destroy A"}));
}

TEST_F(HooksTest, AnObjectUnderTwoBindingsIsDisposedOnceAndAnUnboundOneNotAtAll) {
    {
        Container container;
        container.Bind<Named<A>>().To<IDisposable>().AsSingle();
        container.Bind<Named<A>>().To<IDisposable>().WithId("ID").AsSingle();
        container.Bind<Named<B>>().To<IDisposable, Named<B>>().AsSingle();
        container.ResolveRoots();
        // Takes off the contract without an id. B can still be resolved as Named<B> but is no
        // longer disposed, only destroyed, while A is still reached through its "ID" binding.
        EXPECT_TRUE(container.Unbind<IDisposable>());
        Take();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "destroy B", "destroy A"}));
}

TEST_F(HooksTest, AFailingDisposeIsLoggedAndTheOthersAreStillDisposed) {
    struct Failing : IDisposable {
        void Dispose() override { throw std::runtime_error("dispose failed"); }
    };
    // Declared outside the block so that it is still capturing when the container's destructor
    // runs the failing Dispose.
    LogCapture capture;
    {
        Container container;
        container.Bind<Named<A>>().To<IDisposable>().AsSingle();
        // Bound last, so it is disposed first and throws before A has had its turn.
        container.Bind<Failing>().To<IDisposable>().AsSingle();
        container.ResolveRoots();
        Take();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose A", "destroy A"}));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "dispose failed"));
}

TEST_F(HooksTest, AChildDisposesAndDestroysWhatItOwnsAndLeavesItsParentsObjects) {
    Container root;
    root.Bind<Named<A>>().To<IDisposable, Named<A>>().AsSingle();
    root.ResolveRoots();
    {
        Container child(&root);
        child.Bind<Named<B>>().To<IDisposable>().AsSingle();
        child.ResolveRoots();
        // Resolving A through the child must not make the child its owner; the journal below shows
        // no trace of A when the child goes.
        child.Resolve<Named<A>>();
        Take();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"dispose B", "destroy B"}));
}

TEST_F(HooksTest, TickablesTickEveryFrameInBindingOrderUntilTheContainerDies) {
    // The loop has to exist before ResolveRoots, which needs it for the tickables, and it outlives
    // the container here.
    testing::ManualLoop loop;
    {
        Container container;
        container.Bind<Named<B>>().To<ITickable>().AsSingle();
        container.Bind<Named<A>>().To<ITickable, ILateTickable>().AsSingle();
        container.ResolveRoots();
        Take();

        loop.Frames(2);
        EXPECT_EQ(Take(),
                  (std::vector<std::string>{"tick B", "tick A", "late A", "tick B", "tick A", "late A"}));
    }
    // Drops the entries from the container's destruction, so anything in the log after the next
    // frame would be a tick on a dead object.
    Take();
    loop.Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(HooksTest, AFailingTickIsLoggedAndTheOthersStillTick) {
    struct Failing : ITickable {
        void Tick() override { throw std::runtime_error("tick failed"); }
    };
    testing::ManualLoop loop;
    LogCapture capture;
    Container container;
    // Bound before A, so its exception comes first and A's tick proves that the frame went on.
    container.Bind<Failing>().To<ITickable>().AsSingle();
    container.Bind<Named<A>>().To<ITickable>().AsSingle();
    container.ResolveRoots();
    Take();

    loop.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"tick A"}));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "tick failed"));
}

TEST_F(HooksTest, TickablesWithoutAFrameLoopAreAWiringError) {
    Container container;
    container.Bind<Named<A>>().To<ITickable>().AsSingle();
    // No ManualLoop exists in this test. The failure comes at ResolveRoots, not silently as an
    // object that never ticks.
    EXPECT_THROW(container.ResolveRoots(), ContainerException);
}

}  // namespace
}  // namespace landrix
