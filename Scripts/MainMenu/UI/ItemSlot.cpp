/*
 * Fills the slot's icon and counter independently: if one widget is absent, the other is still
 * set.
 */
#include "Scripts/MainMenu/UI/ItemSlot.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

void ItemSlot::Setup(std::shared_ptr<const Sprite> icon, int amount) {
    if (Image* image = _icon.Get()) image->SetSprite(std::move(icon));
    if (Text* counter = _counter.Get()) counter->SetText(std::to_string(amount));
}

}  // namespace landrix
