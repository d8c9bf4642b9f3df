/*
 * Drives the program frame by frame: it advances the time values, then goes through the timings in
 * numeric order, stepping the waits of each before calling its callbacks. One loop exists at a
 * time and is reached through Main(). Work from other threads enters through Post(), whose queue
 * has a mutex; the item lists have none.
 */
#include "engine/async/PlayerLoop.h"

#include <cassert>
#include <stdexcept>

#include "engine/app/Log.h"

namespace landrix {
namespace {
PlayerLoop* s_main = nullptr;
constexpr int MaxShutdownRounds = 1000;
}  // namespace

PlayerLoop::PlayerLoop(std::shared_ptr<IClock> clock)
    : _clock(std::move(clock)), _mainThread(std::this_thread::get_id()) {
    if (s_main) throw std::logic_error("A PlayerLoop already runs; destroy it before making another.");
    s_main = this;
    _startTime = _lastNow = _clock->Now();
}

PlayerLoop::~PlayerLoop() {
    // Runs while s_main is still set, because code resumed by an aborted wait may call Main() to
    // start another.
    Shutdown();
    for (auto& slot : _slots) slot.callbacks->Clear();
    s_main = nullptr;
}

PlayerLoop& PlayerLoop::Main() {
    assert(s_main && "No PlayerLoop runs: create one before using waits or Time.");
    if (!s_main) throw std::logic_error("No PlayerLoop runs: create one before using waits or Time.");
    return *s_main;
}

PlayerLoop* PlayerLoop::TryMain() { return s_main; }

// The clock's BeginFrame() must precede Now(), as ManualClock moves its time there. With 0.02 s
// since the last frame and a timeScale of 0.5, unscaledDeltaTime is 0.02 and deltaTime 0.01.
void PlayerLoop::RunFrame() {
    _clock->BeginFrame();
    const double now = _clock->Now();
    const auto unscaled = static_cast<float>(now - _lastNow);
    _lastNow = now;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaled;
    _time.deltaTime = unscaled * _time.timeScale;
    _time.unscaledTime += unscaled;
    _time.time += _time.deltaTime;
    for (std::size_t i = 0; i < PlayerLoopTimingCount; ++i) RunTiming(static_cast<PlayerLoopTiming>(i));
}

void PlayerLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void PlayerLoop::Shutdown() {
    // Set before aborting, so that a wait added by resumed code is cancelled in AddItem instead of
    // queued.
    _shuttingDown = true;
    AbortAll();
}

void PlayerLoop::AddItem(PlayerLoopTiming timing, std::unique_ptr<IPlayerLoopItem> item) {
    if (_shuttingDown) {
        item->Abort();
        return;
    }
    _slots[static_cast<std::size_t>(timing)].items.push_back(std::move(item));
}

Subscription PlayerLoop::AddCallback(PlayerLoopTiming timing, std::function<void()> callback) {
    return _slots[static_cast<std::size_t>(timing)].callbacks->Add(std::move(callback));
}

void PlayerLoop::Post(std::function<void()> action) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(action));
}

std::size_t PlayerLoop::PendingCount(PlayerLoopTiming timing) const {
    return _slots[static_cast<std::size_t>(timing)].items.size();
}

void PlayerLoop::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(_postedMutex);
        // The queue is swapped out and run without the lock, so an action may call Post() without
        // deadlock; what it posts runs at the next Update.
        actions.swap(_posted);
    }
    for (auto& action : actions) {
        try {
            action();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void PlayerLoop::RunTiming(PlayerLoopTiming timing) {
    _runningTiming = true;
    if (timing == PlayerLoopTiming::Update) RunPosted();
    auto& slot = _slots[static_cast<std::size_t>(timing)];
    // Fixed before stepping: if one of 3 waits adds a fourth, 3 are stepped now and the fourth on
    // the next frame.
    const std::size_t count = slot.items.size();
    bool finishedAny = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Index each time: stepping a wait may resume code that adds more and grows the vector.
        IPlayerLoopItem* item = slot.items[i].get();
        bool more = true;
        try {
            more = item->MoveNext();
        } catch (...) {
            Log::Exception(std::current_exception());
            more = false;
        }
        if (!more) {
            // The slot is emptied but kept until the pass is over, so the indexes of the remaining
            // waits do not shift.
            slot.items[i].reset();
            finishedAny = true;
        }
    }
    if (finishedAny) std::erase_if(slot.items, [](const auto& item) { return item == nullptr; });
    auto callbacks = slot.callbacks;
    callbacks->Invoke();
    _runningTiming = false;
}

// Aborts in rounds until one finds no waits, with a cap so that shutdown ends even if new ones
// keep appearing.
void PlayerLoop::AbortAll() {
    for (int round = 0; round < MaxShutdownRounds; ++round) {
        bool any = false;
        for (auto& slot : _slots) {
            // Moved out first, so code resumed by Abort() cannot alter the list being walked.
            auto items = std::move(slot.items);
            slot.items.clear();
            for (auto& item : items) {
                any = true;
                item->Abort();
            }
        }
        if (!any) return;
    }
    Log::Error("PlayerLoop shutdown: waits kept re-arming after cancellation; giving up on them.");
}

}  // namespace landrix
