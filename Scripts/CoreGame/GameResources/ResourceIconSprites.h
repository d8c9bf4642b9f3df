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

// The pictures of the goal's recipes in the same style: a resource's icon as above, a building
// ("Sprites/Buildings/Windmill", …) as a house with its mark, a land ("Sprites/Relief/Plain", …)
// in its colour with its sign; any other key has none.
std::shared_ptr<const Sprite> RecipeIconSprite(const std::string& key);

// The mark of a goal resource at the level's end: a white tick on green when it was reached, a
// white cross on red when it was missed.
std::shared_ptr<const Sprite> GoalStateSprite(bool reached);

}  // namespace landrix
