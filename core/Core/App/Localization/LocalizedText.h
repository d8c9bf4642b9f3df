#pragma once

#include "engine/assets/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Text;

// Keeps a text component showing one localized entry: set when enabled and again after every
// locale change while enabled.
class LocalizedText : public Component {
public:
    Text* GetText() const { return _text.Get(); }
    void SetText(Text* text);
    const LocalizedString& GetLocalizedString() const { return _localizedString; }
    // Binds another entry (or the same one with new arguments) and shows it at once when enabled.
    void SetLocalizedString(LocalizedString localizedString);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    Ref<Text> _text;
    LocalizedString _localizedString;
    Subscription _binding;
};

}  // namespace landrix
