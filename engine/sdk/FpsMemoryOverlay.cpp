/*
 * Publishes the live overlay through one static pointer and, once switched on, averages the frame
 * rate over successive windows.
 */
#include "engine/sdk/FpsMemoryOverlay.h"

#include "engine/async/Time.h"

namespace landrix {
namespace {

FpsMemoryOverlay*& Current() {
    static FpsMemoryOverlay* overlay = nullptr;
    return overlay;
}

}  // namespace

FpsMemoryOverlay* FpsMemoryOverlay::Instance() {
    return Current();
}

void FpsMemoryOverlay::Awake() {
    Current() = this;
}

void FpsMemoryOverlay::OnDestroy() {
    // A later Awake may have replaced this overlay, whose successor must stay registered.
    if (Current() == this) Current() = nullptr;
}

void FpsMemoryOverlay::Update() {
    if (!_on) return;
    _sampleTime += Time::UnscaledDeltaTime();
    ++_sampleFrames;
    constexpr float window = 0.5f;
    if (_sampleTime < window) return;
    // Dividing by the time really elapsed corrects the overshoot: 31 frames in 0.52 s give about
    // 59.6.
    _fps = static_cast<float>(_sampleFrames) / _sampleTime;
    _sampleTime = 0.0f;
    _sampleFrames = 0;
}

}  // namespace landrix
