#pragma once

#include <memory>
#include <string>

namespace landrix {

class Sprite;

// The resources' icons, drawn in code once and shared (the recipe is the code): a round badge in
// the resource's colour with its sign, sheaf for food, log for wood, block for stone, drop for
// water. Keys are those of the resource icon table ("Sprites/Resources/Food", …); any other key
// has no icon.
std::shared_ptr<const Sprite> ResourceIconSprite(const std::string& key);

}  // namespace landrix
