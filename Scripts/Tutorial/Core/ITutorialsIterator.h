#pragma once

namespace landrix {

class ILinearTutorial;

// Plays the tutorials queued with it one at a time, in queue order.
class ITutorialsIterator {
public:
    virtual ~ITutorialsIterator() = default;
    // Queues the tutorial; starts playing when nothing plays.
    virtual void AddLinearTutorialToQueue(ILinearTutorial& tutorial) = 0;
};

// What the debug menu asks of an iterator.
class ITutorialsIteratorCheats {
public:
    virtual ~ITutorialsIteratorCheats() = default;
    // Completes the tutorial most recently taken from the queue.
    virtual void CompletedThisLinearTutorial() = 0;
    // Completes that tutorial and every queued one, which then never play.
    virtual void CompletedAllDetectedLinearTutorial() = 0;
};

}  // namespace landrix
