/*
 * Writes one fixed info line to the engine log per call; the effects keep no state and do not
 * check that Init ran first.
 */
#include "engine/sdk/DesktopVibrationPlugin.h"

#include "engine/app/Log.h"

namespace landrix {

void DesktopVibrationPlugin::Init() {
    Log::Info("Vibration: ready (desktop stand-in)");
}

void DesktopVibrationPlugin::Vibrate() {
    Log::Info("Vibration: default");
}

void DesktopVibrationPlugin::VibratePop() {
    Log::Info("Vibration: pop");
}

void DesktopVibrationPlugin::VibratePeek() {
    Log::Info("Vibration: peek");
}

void DesktopVibrationPlugin::VibrateNope() {
    Log::Info("Vibration: nope");
}

}  // namespace landrix
