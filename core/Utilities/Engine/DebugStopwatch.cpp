/*
 * Measures nested pieces of work and turns the finished tree into one log message. A scope borrows
 * a stopwatch and a record list from static pools, and disposal packs its numbers and list into a
 * Record for its callback. A nested scope's callback appends that record to the parent's list,
 * while an outermost scope's callback formats the tree and logs it. Children must therefore end
 * before their parent, and lists go back to the pool once written or dropped.
 */
#include "core/Utilities/Engine/DebugStopwatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>

#include <fmt/format.h>

#include "core/Utilities/Collections/ObjectPool.h"
#include "engine/app/Log.h"
#include "engine/async/PlayerLoop.h"

namespace landrix {

namespace detail {
namespace {

// Seconds from the main loop's clock while a loop runs, else from the steady clock.
double NowSeconds() {
    if (auto* loop = PlayerLoop::TryMain()) return loop->Clock().Now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rounding each reading to whole microseconds before subtracting keeps floating-point error out of
// the milliseconds: 0.3 s less 0.1 s is 300000 - 100000 = 200000, so 200 ms, where the doubles
// give just under 0.2 and would truncate to 199.
std::int64_t ToMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

int CurrentFrame() {
    auto* loop = PlayerLoop::TryMain();
    return loop ? loop->TimeValues().frameCount : 0;
}

}  // namespace

class Stopwatch {
public:
    void Start() {
        _startUs = ToMicroseconds(NowSeconds());
        _running = true;
    }
    void Stop() {
        if (!_running) return;
        _elapsedUs += ToMicroseconds(NowSeconds()) - _startUs;
        _running = false;
    }
    // Start does not clear the sum, so a stopwatch must be reset before it goes back to the pool,
    // or its next user would inherit the old time.
    void Reset() {
        _elapsedUs = 0;
        _running = false;
    }
    std::int64_t ElapsedMilliseconds() const { return _elapsedUs / 1000; }

private:
    std::int64_t _startUs = 0;
    std::int64_t _elapsedUs = 0;
    bool _running = false;
};

namespace {

using RecordList = std::vector<DebugStopwatch::Record>;

ObjectPool<Stopwatch>& StopwatchesPool() {
    static ObjectPool<Stopwatch> pool([] { return std::make_unique<Stopwatch>(); });
    return pool;
}
ObjectPool<RecordList>& RecordsPool() {
    static ObjectPool<RecordList> pool([] { return std::make_unique<RecordList>(); });
    return pool;
}
ObjectPool<std::string>& BuildersPool() {
    static ObjectPool<std::string> pool([] { return std::make_unique<std::string>(); });
    return pool;
}

// Hands a record's lists, and those of all its nested records, back to the pool.
void ReleaseLists(DebugStopwatch::Record& record) {
    if (!record.Records) return;
    // Nested records go first: clearing this list destroys them, and lists they still held would
    // be freed instead of reused.
    for (auto& child : *record.Records) ReleaseLists(child);
    record.Records->clear();
    RecordsPool().Return(std::move(record.Records));
}

}  // namespace

struct StopwatchScope {
    std::function<void(DebugStopwatch::Record)> _callback;
    std::unique_ptr<Stopwatch> _stopwatch = StopwatchesPool().Get();
    std::unique_ptr<RecordList> _records = RecordsPool().Get();
    int _frame;
    std::string _context;
    bool _isMainThread;
    std::mutex _mutex;  // guards _records and _open against a child ending on another thread
    bool _open = true;

    StopwatchScope(std::string context, bool isMainThread)
        : _frame(isMainThread ? CurrentFrame() : -1),
          _context(std::move(context)),
          _isMainThread(isMainThread) {
        // Started last, after the members are set up, so pool and string work is not counted.
        _stopwatch->Start();
    }
    StopwatchScope(const StopwatchScope&) = delete;
    StopwatchScope& operator=(const StopwatchScope&) = delete;
    ~StopwatchScope() {
        // An exception leaving a destructor would end the program, so a failing callback is logged
        // instead.
        try {
            Dispose();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    void Dispose() {
        DebugStopwatch::Record record;
        {
            // Closing and moving the list out happen under one lock, so a child ending on another
            // thread either gets its record in first or finds the scope closed. The callback runs
            // after the lock is released, as it may log or take the parent's mutex.
            std::lock_guard lock(_mutex);
            if (!_open) return;
            _open = false;
            _stopwatch->Stop();
            record.Context = _context;
            record.Frames = _isMainThread ? CurrentFrame() - _frame : -1;
            record.ElapsedMs = _stopwatch->ElapsedMilliseconds();
            record.Records = std::move(_records);
        }
        _stopwatch->Reset();
        StopwatchesPool().Return(std::move(_stopwatch));
        _callback(std::move(record));
    }

    // The callback of a scope nested in this one.
    void AppendChild(DebugStopwatch::Record record) {
        {
            std::lock_guard lock(_mutex);
            if (_open) {
                _records->push_back(std::move(record));
                return;
            }
        }
        Log::Warning(
            fmt::format("DebugStopwatch: \"{0}\" ended after its parent \"{1}\"; its record is dropped",
                        record.Context, _context));
        ReleaseLists(record);
    }
};

}  // namespace detail

DebugStopwatch::DebugStopwatch(std::string context, bool isMainThread)
    : _scope(std::make_shared<detail::StopwatchScope>(std::move(context), isMainThread)) {
    _scope->_callback = &DebugStopwatch::DefaultCallback;
}

DebugStopwatch::DebugStopwatch(std::string context, const DebugStopwatch& parent, bool isMainThread)
    : _scope(std::make_shared<detail::StopwatchScope>(std::move(context), isMainThread)) {
    // A weak reference lets the parent's last copy dispose it even while children are open; a
    // shared one would hold it until the child's scope is gone.
    std::weak_ptr<detail::StopwatchScope> weakParent = parent._scope;
    _scope->_callback = [weakParent](Record record) {
        if (auto parentScope = weakParent.lock()) {
            parentScope->AppendChild(std::move(record));
        } else {
            Log::Warning(fmt::format("DebugStopwatch: \"{0}\" ended after its parent; its record is dropped",
                                     record.Context));
            detail::ReleaseLists(record);
        }
    };
}

void DebugStopwatch::Dispose() {
    _scope->Dispose();
}

void DebugStopwatch::DefaultCallback(Record record) {
    auto builder = detail::BuildersPool().Get();
    AppendRecordAndRelease(0, record, *builder);
    Log::Info(*builder);
    // The formatter appends to whatever the builder holds, so it must go back empty.
    builder->clear();
    detail::BuildersPool().Return(std::move(builder));
}

void DebugStopwatch::AppendRecordAndRelease(int intend, Record& record, std::string& builder) {
    builder.append(static_cast<std::size_t>(std::max(intend, 0)) * 2, '-');
    builder += fmt::format("Elapsed={0}ms; Frames={1}", record.ElapsedMs, record.Frames);
    if (!record.Records || record.Records->empty()) {
        builder += fmt::format(" - {0}\n", record.Context);
    } else {
        auto& children = *record.Records;
        std::int64_t total = 0;
        // Sums direct children only, as their times already include their own nested scopes.
        // Children overlapping on several threads can add up to more than the parent's time.
        for (const auto& child : children) total += child.ElapsedMs;
        builder += fmt::format("; Child={0} ({1}ms) - {2}:\n", children.size(), total, record.Context);
        std::stable_sort(children.begin(), children.end(),
                         [](const Record& a, const Record& b) { return a.ElapsedMs > b.ElapsedMs; });
        for (auto& child : children) AppendRecordAndRelease(intend + 1, child, builder);
        children.clear();
    }
    if (record.Records) detail::RecordsPool().Return(std::move(record.Records));
}

}  // namespace landrix
