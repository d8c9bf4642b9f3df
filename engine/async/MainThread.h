#pragma once

#include <coroutine>

#include "engine/async/PlayerLoop.h"

namespace landrix {

// `co_await SwitchToMainThread()` continues on the main loop's thread: at once when already
// there, else at the loop's next Update.
class SwitchToMainThread {
public:
    SwitchToMainThread() : _loop(&PlayerLoop::Main()) {}
    explicit SwitchToMainThread(PlayerLoop& loop) : _loop(&loop) {}

    bool await_ready() const { return _loop->IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        _loop->Post([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}

private:
    PlayerLoop* _loop;
};

}  // namespace landrix
