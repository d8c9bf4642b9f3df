#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace landrix {

class ILocalizer;
class Text;

// Sets its text component to one localized entry, once, when it is constructed (injected): for the
// fixed texts of a screen.
class LocalizeString : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Text* _textComponent = nullptr;
    std::string _localizationStringId;

    void Construct(const ILocalizer& localizer);
};

}  // namespace landrix
