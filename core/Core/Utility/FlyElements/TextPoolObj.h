#pragma once

#include <string>

#include "core/Core/Utility/Pools/PoolElement.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace landrix {

// A pooled text that floating texts fly.
class TextPoolObj : public PoolElement {
public:
    // Template content: the text it shows.
    Ref<Text> _text;

    void SetText(std::string text) {
        if (_text) _text->SetText(std::move(text));
    }
};

}  // namespace landrix
