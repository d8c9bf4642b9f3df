#pragma once

#include "core/Core/System/IInternetTime.h"
#include "engine/math/DateTime.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"

namespace landrix::testing {

// A server clock moved by hand.
class SteppedServerClock final : public IInternetTime {
public:
    DateTime Now = DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime ServerNow() const override { return Now; }
};

// A frame loop and a server clock that the test moves together: each step moves the server clock,
// then runs one frame.
struct ServerClockFixture {
    ManualLoop loop;
    SteppedServerClock clock;
    KeyLocalizer localizer;

    void Step(double seconds) {
        clock.Now = clock.Now.AddSeconds(seconds);
        loop.Frame();
    }
    // Seconds of server time since `from`.
    double Since(DateTime from) const { return (clock.Now - from).TotalSeconds(); }
};

}  // namespace landrix::testing
