#pragma once

#include <memory>

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Image;
class Sprite;
class Text;

// One goal resource or currency reward of a screen: its icon and its amount. Pooled.
class ItemSlot final : public BaseMonoPoolable {
public:
    Ref<Image> _icon;
    Ref<Text> _counter;

    void Setup(std::shared_ptr<const Sprite> icon, int amount);
};

}  // namespace landrix
