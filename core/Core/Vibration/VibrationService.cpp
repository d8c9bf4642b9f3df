/*
 * Maps each effect to one plugin call, after checking the plugin and the player's setting.
 */
#include "core/Core/Vibration/VibrationService.h"

namespace landrix {

void VibrationService::Construct(IVibrationPlugin& plugin, IVibrationStateProfile* profile) {
    _plugin = &plugin;
    _profile = profile;
}

Task<> VibrationService::InitializeAsync() {
    // Init ignores the player's setting, while Vibrate reads it on every call, so switching
    // vibration on later needs no second initialization.
    if (_plugin) _plugin->Init();
    co_return;
}

void VibrationService::Vibrate(VibrationType vibrationType) {
    if (!_plugin) return;
    if (_profile && _profile->VibrationSetting().Value() == VibrationState::Disabled) return;
    switch (vibrationType) {
        case VibrationType::Default: _plugin->Vibrate(); break;
        case VibrationType::Pop: _plugin->VibratePop(); break;
        case VibrationType::Peek: _plugin->VibratePeek(); break;
        case VibrationType::Nope: _plugin->VibrateNope(); break;
    }
}

}  // namespace landrix
