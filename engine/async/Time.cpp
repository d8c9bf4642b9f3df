/*
 * Forwards each reading and setting to the main PlayerLoop, looked up anew on every call, so no
 * clock value is stored here.
 */
#include "engine/async/Time.h"

#include "engine/async/PlayerLoop.h"

namespace landrix {
namespace {
TimeState& Values() { return PlayerLoop::Main().TimeValues(); }
}  // namespace

int Time::FrameCount() { return Values().frameCount; }
float Time::DeltaTime() { return Values().deltaTime; }
float Time::UnscaledDeltaTime() { return Values().unscaledDeltaTime; }
double Time::TimeSinceStart() { return Values().time; }
double Time::UnscaledTime() { return Values().unscaledTime; }
// Asks the loop's clock at the moment of the call, so two readings within one frame can differ,
// unlike the stored frame values.
double Time::RealtimeSinceStartup() { return PlayerLoop::Main().RealtimeSinceStartup(); }
float Time::TimeScale() { return Values().timeScale; }
// Negative scales are stored as 0: -0.5 becomes 0, while 0.5 is kept.
void Time::SetTimeScale(float scale) { Values().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::TargetFrameRate() { return Values().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Values().targetFrameRate = framesPerSecond; }
int Time::SleepTimeout() { return Values().sleepTimeout; }
void Time::SetSleepTimeout(int timeout) { Values().sleepTimeout = timeout; }

}  // namespace landrix
