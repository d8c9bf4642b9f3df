#pragma once

#include <memory>
#include <string>

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

// The pooled hint that flies a gain ("+5" beside the icon) to its counter.
class ResourceWidgetHintView : public BaseMonoPoolable {
public:
    // Template content.
    Ref<Image> _icon;
    Ref<Text> _text;

    void SetData(std::shared_ptr<const Sprite> icon, const std::string& text) {
        if (_icon) _icon->SetSprite(std::move(icon));
        if (_text) _text->SetText(text);
    }
};

}  // namespace landrix
