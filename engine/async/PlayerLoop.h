#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/Clock.h"
#include "engine/async/PlayerLoopTiming.h"
#include "engine/async/Time.h"
#include "engine/reactive/HandlerList.h"

namespace landrix {

// A pending wait on the frame loop. MoveNext is called once per frame at its timing until it
// returns false; Abort is called instead when the loop shuts down with the wait still pending.
class IPlayerLoopItem {
public:
    virtual ~IPlayerLoopItem() = default;
    virtual bool MoveNext() = 0;
    virtual void Abort() = 0;
};

// The frame loop. One instance is the main loop while it lives; the thread that made it is the
// main thread. Each timing first steps its pending waits in the order they were added (waits
// added while a timing runs are first stepped at its next pass), then runs its per-frame callbacks.
// Destroying the loop cancels every wait still pending, so no coroutine is left suspended.
class PlayerLoop {
public:
    explicit PlayerLoop(std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>());
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    static PlayerLoop& Main();
    static PlayerLoop* TryMain();

    void RunFrame();
    void RunFrames(int count);

    // Cancels every pending wait, again for waits added meanwhile, until none is left; from then
    // on a new wait is cancelled as it is added. Owners must still be alive: the waiting flows
    // resume now, with OperationCanceled. Repeating it, or destroying the loop, does nothing more.
    void Shutdown();
    bool IsShutDown() const { return _shuttingDown; }

    void AddItem(PlayerLoopTiming timing, std::unique_ptr<IPlayerLoopItem> item);
    // Called every frame at the timing, after that timing's waits.
    Subscription AddCallback(PlayerLoopTiming timing, std::function<void()> callback);
    // Thread-safe: runs the action on the main thread at the next Update timing.
    void Post(std::function<void()> action);

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    bool IsRunningTiming() const { return _runningTiming; }
    TimeState& TimeValues() { return _time; }
    const TimeState& TimeValues() const { return _time; }
    const IClock& Clock() const { return *_clock; }
    // Real seconds since the loop was made, read now rather than at the frame's start.
    double RealtimeSinceStartup() const { return _clock->Now() - _startTime; }
    std::size_t PendingCount(PlayerLoopTiming timing) const;

private:
    struct Slot {
        std::vector<std::unique_ptr<IPlayerLoopItem>> items;
        std::shared_ptr<detail::HandlerList<>> callbacks = std::make_shared<detail::HandlerList<>>();
    };

    void RunTiming(PlayerLoopTiming timing);
    void RunPosted();
    void AbortAll();

    std::shared_ptr<IClock> _clock;
    std::array<Slot, PlayerLoopTimingCount> _slots;
    TimeState _time;
    double _startTime = 0.0;
    double _lastNow = 0.0;
    std::thread::id _mainThread;
    bool _runningTiming = false;
    bool _shuttingDown = false;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace landrix
