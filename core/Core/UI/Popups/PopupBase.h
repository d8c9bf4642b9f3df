#pragma once

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/UI/Panel.h"

namespace landrix {

// What every popup is: loaders and the panel registry tell popups from other panels by it.
class PopupBase : public Panel {
protected:
    // Starts one of the framework's window sounds from its beginning, without waiting for it.
    void PlayWindowSound(CommonSounds sound) const {
        if (auto* audio = AudioService()) audio->PlayCommonSound(sound, true);
    }
};

}  // namespace landrix
