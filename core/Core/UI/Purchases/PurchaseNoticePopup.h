#pragma once

#include <string>

#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class Text;

// A notice about the store: its description and an OK button that closes it with Ok. The kinds of
// notice differ only in their description key.
class PurchaseNoticePopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Text> _descriptionText;
    Ref<Text> _buttonText;
    Ref<Button> _button;
    // Localization keys.
    std::string _descriptionKey;
    std::string _buttonKey = "ok_button_text";

protected:
    PurchaseNoticePopup() = default;

    void Initialize() override;

private:
    // One listener however often the popup is shown.
    Subscription _buttonClick;
};

}  // namespace landrix
