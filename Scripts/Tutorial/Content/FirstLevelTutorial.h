#pragma once

#include <string>

namespace landrix {

class GameObject;

// The first level's tutorial, as content: it points at the square in the tray, has it dragged
// onto the two cells beside the windmill and dropped there, then shows the windmill taking that
// land and turning it into food. The pause button is off while it plays.
namespace FirstLevelTutorial {

inline constexpr const char* ContextKey = "Tutorial/LevelTutorialContext";
inline constexpr const char* SaveId = "first_level";

// Fills a template root with the context: an ordered register holding the tutorial.
void BuildContext(GameObject& root);

}  // namespace FirstLevelTutorial

}  // namespace landrix
