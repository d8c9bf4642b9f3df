#pragma once

namespace landrix {

// Values the frame loop keeps per frame.
struct TimeState {
    int frameCount = 0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    int sleepTimeout = -2;
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// The clock of the running frame loop. Every accessor needs a PlayerLoop to exist.
class Time {
public:
    static int FrameCount();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace landrix
