/*
 * Checks scope timers that report a tree of elapsed times, and the object pool. Trees built by
 * hand go straight to the formatter; the live tests open scopes, advance a manual clock, end the
 * scopes and read what was logged. A scope opened under a parent hands its result to that parent,
 * and the outermost one logs the whole tree. A child therefore has to end before its parent, and
 * two tests pin down what happens when it does not.
 */
#include "core/Utilities/Engine/DebugStopwatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Utilities/Collections/ObjectPool.h"
#include "engine/app/Log.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using Record = DebugStopwatch::Record;

// The parameters put time before frames, while Record takes frames first. A null child list makes
// the formatter leave out the "Child=" part.
Record Leaf(std::string context, std::int64_t ms, int frames = -1) {
    return Record{std::move(context), frames, ms, nullptr};
}

// The children are moved all the way into the record. Callers build the vector with push_back and
// give it up, because a braced list would copy its elements.
Record Node(std::string context, std::int64_t ms, std::vector<Record> children, int frames = -1) {
    auto list = std::make_unique<std::vector<Record>>(std::move(children));
    return Record{std::move(context), frames, ms, std::move(list)};
}

// Starting at 0 gives the root no dashes; each level below it adds two.
std::string Format(Record record) {
    std::string text;
    DebugStopwatch::AppendRecordAndRelease(0, record, text);
    return text;
}

class DebugStopwatchTest : public ::testing::Test {
protected:
    // The clock moves only through Pass or the loop's frames, which is why the tests can expect
    // exact milliseconds.
    testing::ManualLoop loop;
    LogCapture log;

    void Pass(double seconds) { loop.clock->Advance(seconds); }
    std::vector<std::string> InfoMessages() const {
        std::vector<std::string> messages;
        for (const auto& entry : log.Entries()) {
            if (entry.Type == LogType::Info) messages.push_back(entry.Message);
        }
        return messages;
    }
};

TEST_F(DebugStopwatchTest, RecordTreesFormatOneLinePerScopeSlowestChildFirst) {
    EXPECT_EQ(Format(Leaf("Load", 12, 3)), "Elapsed=12ms; Frames=3 - Load\n");

    // The bracketed figure is the sum of the children, 70 + 30 = 100 ms, so 20 of the root's 120
    // ms were spent outside them.
    std::vector<Record> children;
    children.push_back(Leaf("A", 70));
    children.push_back(Leaf("B", 30));
    EXPECT_EQ(Format(Node("Server Startup", 120, std::move(children))),
              "Elapsed=120ms; Frames=-1; Child=2 (100ms) - Server Startup:\n"
              "--Elapsed=70ms; Frames=-1 - A\n"
              "--Elapsed=30ms; Frames=-1 - B\n");

    // The 5 ms child goes in first and comes out last, while the two 20 ms children keep their
    // order of insertion, so the sort has to be stable. Sums cover direct children only: the root
    // shows 50 ms, not 50 + 45.
    std::vector<Record> ties;
    ties.push_back(Leaf("five", 5));
    ties.push_back(Leaf("twenty first", 20));
    ties.push_back(Leaf("twenty second", 20));
    std::vector<Record> middle;
    middle.push_back(Node("mid", 50, std::move(ties)));
    EXPECT_EQ(Format(Node("root", 60, std::move(middle))),
              "Elapsed=60ms; Frames=-1; Child=1 (50ms) - root:\n"
              "--Elapsed=50ms; Frames=-1; Child=3 (45ms) - mid:\n"
              "----Elapsed=20ms; Frames=-1 - twenty first\n"
              "----Elapsed=20ms; Frames=-1 - twenty second\n"
              "----Elapsed=5ms; Frames=-1 - five\n");
}

TEST_F(DebugStopwatchTest, NestedScopesLogTheirTreeOnceWhenTheOutermostEnds) {
    DebugStopwatch startup("Server Startup", false);
    DebugStopwatch a("A", startup, false);
    Pass(0.070);
    a.Dispose();
    DebugStopwatch b("B", startup, false);
    Pass(0.030);
    b.Dispose();
    Pass(0.020);
    EXPECT_TRUE(InfoMessages().empty()) << "nested scopes only report to their parent";
    startup.Dispose();
    // The second Dispose must do nothing, as a single message is expected below.
    startup.Dispose();
    EXPECT_EQ(InfoMessages(),
              std::vector<std::string>{"Elapsed=120ms; Frames=-1; Child=2 (100ms) - Server Startup:\n"
                                       "--Elapsed=70ms; Frames=-1 - A\n"
                                       "--Elapsed=30ms; Frames=-1 - B\n"});
}

TEST_F(DebugStopwatchTest, AMainThreadScopeCountsFramesAndAnotherReportsMinusOne) {
    DebugStopwatch onMain("frames", true);
    DebugStopwatch offMain("worker", false);
    // Three frames of the loop take 50 ms, so both scopes report the same time and differ only in
    // the frame count.
    loop.Frames(3);
    onMain.Dispose();
    offMain.Dispose();
    ASSERT_EQ(InfoMessages().size(), 2u);
    EXPECT_EQ(InfoMessages()[0], "Elapsed=50ms; Frames=3 - frames\n");
    EXPECT_EQ(InfoMessages()[1], "Elapsed=50ms; Frames=-1 - worker\n");
}

TEST_F(DebugStopwatchTest, CopiesShareOneScopeAndTheLastCopyToGoEndsIt) {
    {
        // Neither handle is disposed by hand: their destructors end the scope at the closing
        // brace, after 10 + 5 = 15 ms. The child is opened on the copy and still lands in the one
        // shared tree.
        DebugStopwatch scope("shared", false);
        DebugStopwatch copy = scope;
        DebugStopwatch child("child", copy, false);
        Pass(0.010);
        child.Dispose();
        Pass(0.005);
    }
    EXPECT_EQ(InfoMessages(), std::vector<std::string>{"Elapsed=15ms; Frames=-1; Child=1 (10ms) - shared:\n"
                                                       "--Elapsed=10ms; Frames=-1 - child\n"});
}

TEST_F(DebugStopwatchTest, AChildEndingAfterItsParentIsDroppedAndLaterTreesStayWhole) {
    DebugStopwatch parent("parent", false);
    DebugStopwatch late("late", parent, false);
    DebugStopwatch grandchild("grandchild", late, false);
    // The grandchild has already reported to "late" when "late" itself is dropped, so a list with
    // an entry in it has to be released as well.
    grandchild.Dispose();
    parent.Dispose();
    late.Dispose();
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"late\" ended after its parent \"parent\""));

    // The lists of the finished trees went back to the pool; new scopes get them empty.
    DebugStopwatch next("next", false);
    DebugStopwatch only("only", next, false);
    Pass(0.002);
    only.Dispose();
    next.Dispose();
    // The dropped child leaves no "Child=" part on its parent. A pooled list that still held an
    // old record would show up as a second child of "next".
    const auto messages = InfoMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Elapsed=0ms; Frames=-1 - parent\n");
    EXPECT_EQ(messages[1],
              "Elapsed=2ms; Frames=-1; Child=1 (2ms) - next:\n--Elapsed=2ms; Frames=-1 - only\n");
}

TEST_F(DebugStopwatchTest, AChildOfAParentWhoseLastCopyIsGoneIsDropped) {
    // Holding the parent on the heap lets it be destroyed while its child is still open.
    std::unique_ptr<DebugStopwatch> parent = std::make_unique<DebugStopwatch>("gone", false);
    DebugStopwatch orphan("orphan", *parent, false);
    parent.reset();
    orphan.Dispose();
    EXPECT_EQ(InfoMessages(), std::vector<std::string>{"Elapsed=0ms; Frames=-1 - gone\n"});
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"orphan\" ended after its parent"));
}

TEST(ObjectPoolTest, HandsBackReturnedObjectsBeforeMakingNewOnes) {
    int made = 0;
    ObjectPool<std::string> pool([&] {
        ++made;
        return std::make_unique<std::string>("new");
    });
    // The first Get makes an object. The second gets that same object back, so the count stays at
    // 1, and the third finds the pool empty and raises it to 2.
    auto first = pool.Get();
    auto* address = first.get();
    *first = "used";
    pool.Return(std::move(first));
    auto again = pool.Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(*again, "used") << "the pool does not reset what it holds";
    auto other = pool.Get();
    EXPECT_EQ(made, 2);
    EXPECT_THROW(ObjectPool<std::string>(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
