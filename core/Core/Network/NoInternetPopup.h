#pragma once

#include <string>

#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class Text;

// The modal notice that the network cannot be reached, with one Retry button that closes it
// with Ok. Its texts are translated each time it is shown.
class NoInternetPopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Button> _retryButton;
    Ref<Text> _descriptionText;
    Ref<Text> _retryButtonText;
    // Localization keys.
    std::string _descriptionKey = "no_internet_popup_description";
    std::string _retryButtonKey = "no_internet_popup_retry";

protected:
    void Initialize() override;

private:
    // One listener however often the popup is shown.
    Subscription _retryClick;
};

}  // namespace landrix
