#pragma once

namespace landrix {

// Which clock a timed wait counts: scaled frame time, unscaled frame time, or real time.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

}  // namespace landrix
