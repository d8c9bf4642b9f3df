#pragma once

#include "core/Core/UI/Popups/Popup.h"

namespace landrix {

// The forced-update prompt. Its only way out (a close button, or the back key where the template
// lets it hide the panel) opens the store page of the game and quits.
class UpdateMePanel : public Popup {
public:
    static constexpr const char* StoreAddressPrefix = "market://details?id=";

protected:
    void HideByCloseButton() override;
};

}  // namespace landrix
