#pragma once

// A manual frame loop with the local backend on a free loopback port and a curl transport with a
// short total time-out: client tests drive frames until a task ends, bounded by real time because
// the backend answers from its own threads.

#include <chrono>
#include <memory>

#include "core/Core/Server/Http/CurlHttpTransport.h"
#include "server/LocalBackend.h"
#include "support/ManualLoop.h"

namespace landrix::testing {

// Moves the transport's transfers on until they end (at most `limitSeconds` of real time), with
// the frame loop's clock standing still, as if the backend answered at once.
inline void SettleTransfers(CurlHttpTransport& transport, double limitSeconds = 3.0) {
    const auto start = std::chrono::steady_clock::now();
    while (transport.PendingCount() > 0 &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < limitSeconds)
        transport.Poll();
}

struct BackendLoop {
    ManualLoop frames;
    backend::LocalBackend backend;
    CurlHttpTransport transport;

    explicit BackendLoop(double timeoutSeconds = 0.5, std::size_t maxReplyBytes = 1u << 20)
        : transport(CurlHttpTransportSettings{timeoutSeconds, maxReplyBytes}) {
        backend.Start();
    }

    // Runs settled frames (below) until the task ends or `limitSeconds` of real time pass; answers
    // whether it ended. Settling keeps a loaded machine from running frames, and so the loop's
    // clock, past a reply that is still on its way.
    template <class TTask>
    bool RunUntilDone(const TTask& task, double limitSeconds = 5.0) {
        const auto start = std::chrono::steady_clock::now();
        while (!task.IsCompleted()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limitSeconds)
                return false;
            FrameSettled();
        }
        return true;
    }

    // One frame, then the transfers it started are moved on until they end (at most `limitSeconds`
    // of real time) with the loop's clock standing still, as if the backend answered at once.
    void FrameSettled(double limitSeconds = 3.0) {
        frames.Frame();
        SettleTransfers(transport, limitSeconds);
    }
};

}  // namespace landrix::testing
