#pragma once

// A timing scope: made at the start of a piece of work and disposed at its end, it measures the
// milliseconds and frames in between. Scopes nest; the outermost one writes the whole tree to the
// engine log as one informational message, one line per scope, slowest child first:
//
//   Elapsed=120ms; Frames=-1; Child=2 (100ms) - Server Startup:
//   --Elapsed=70ms; Frames=-1 - A
//   --Elapsed=30ms; Frames=-1 - B
//
// Copies share one scope. Disposing twice is a no-op, and the last copy to go disposes a scope
// still open. A nested scope ending after its parent has ended is dropped with a warning: the
// parent's tree is already written. Time comes from the main loop's clock (real time, or the
// manual clock of tests); off the main thread pass isMainThread false, and Frames reads -1.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace landrix {

namespace detail {
struct StopwatchScope;
}

class DebugStopwatch {
public:
    struct Record {
        std::string Context;
        int Frames = 0;
        std::int64_t ElapsedMs = 0;
        std::unique_ptr<std::vector<Record>> Records;  // nested records in the order they ended; may be null
    };

    DebugStopwatch(std::string context, bool isMainThread);
    DebugStopwatch(std::string context, const DebugStopwatch& parent, bool isMainThread);

    void Dispose();

    // Formats a record tree and writes it to the engine log (the outermost scope's callback).
    static void DefaultCallback(Record record);
    // Appends the lines of `record` and its nested records at the indentation level `intend`,
    // and hands their lists back to the pool.
    static void AppendRecordAndRelease(int intend, Record& record, std::string& builder);

private:
    std::shared_ptr<detail::StopwatchScope> _scope;
};

}  // namespace landrix
