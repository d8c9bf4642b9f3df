/*
 * Holds at most one live binding between a localized string and a text component. Enabling, or a
 * setter called while enabled, goes through Bind; a setter called while disabled only stores its
 * value for the next OnEnable.
 */
#include "core/Core/App/Localization/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace landrix {

void LocalizedText::SetText(Text* text) {
    _text = text;
    if (IsActiveAndEnabled()) Bind();
}

void LocalizedText::SetLocalizedString(LocalizedString localizedString) {
    _localizedString = std::move(localizedString);
    if (IsActiveAndEnabled()) Bind();
}

void LocalizedText::OnEnable() { Bind(); }

void LocalizedText::OnDisable() { _binding.Dispose(); }

void LocalizedText::Bind() {
    // The old binding goes before the check, so setting a null text or an empty entry also stops
    // the updates.
    _binding.Dispose();
    if (!_text || _localizedString.IsEmpty()) return;
    _binding = _localizedString.Subscribe([this](const std::string& text) {
        if (_text) _text->SetText(text);
    });
}

}  // namespace landrix
