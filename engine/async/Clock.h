#pragma once

#include <chrono>

namespace landrix {

// The source of real time for the frame loop, in seconds.
class IClock {
public:
    virtual ~IClock() = default;
    // Called once at the start of every frame, before Now() is read for it.
    virtual void BeginFrame() {}
    virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// Time that moves only when the frame loop starts a frame: by the frame delta a test sets.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double frameDelta = 1.0 / 60.0) : _frameDelta(frameDelta) {}
    void BeginFrame() override { _now += _frameDelta; }
    double Now() const override { return _now; }

    void SetFrameDelta(double seconds) { _frameDelta = seconds; }
    double FrameDelta() const { return _frameDelta; }
    // Moves time without a frame, as a long stall between frames would.
    void Advance(double seconds) { _now += seconds; }

private:
    double _frameDelta;
    double _now = 0.0;
};

}  // namespace landrix
