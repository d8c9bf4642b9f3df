/*
 * Looks up the entry and writes it to the text during injection; without a text component nothing
 * is translated.
 */
#include "Scripts/CoreIntegration/Localization/LocalizeString.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/ui/Text.h"

namespace landrix {

void LocalizeString::Construct(const ILocalizer& localizer) {
    if (_textComponent) _textComponent->SetText(localizer.Translate(_localizationStringId, {}));
}

}  // namespace landrix
