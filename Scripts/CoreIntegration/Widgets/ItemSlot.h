#pragma once

#include <memory>
#include <string>

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

// A pooled slot of a goal or reward list: an icon and an amount written as a plain integer.
class ItemSlot : public BaseMonoPoolable {
public:
    // Template content.
    Ref<Image> _icon;
    Ref<Text> _amountText;

    void Setup(std::shared_ptr<const Sprite> icon, int amount) {
        if (_icon) _icon->SetSprite(std::move(icon));
        if (_amountText) _amountText->SetText(std::to_string(amount));
    }
};

}  // namespace landrix
