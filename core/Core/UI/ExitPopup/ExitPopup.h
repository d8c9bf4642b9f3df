#pragma once

#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class Button;
class Text;

// "Leave the game?": the cancel button closes it, the quit button confirms. One instance serves
// one showing; its loader discards it afterwards.
class ExitPopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    Text* _titleText = nullptr;
    Text* _descriptionText = nullptr;
    Text* _cancelText = nullptr;
    Text* _quitText = nullptr;
    Button* _cancelButton = nullptr;
    Button* _quitButton = nullptr;

protected:
    void Initialize() override;
    void DeInitialize() override;

private:
    CompositeDisposable _subscriptions;
};

}  // namespace landrix
