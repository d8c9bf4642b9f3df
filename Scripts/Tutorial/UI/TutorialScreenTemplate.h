#pragma once

namespace landrix {

class GameObject;

// Fills a template root with the tutorial screen: vignette, message box, figure-drag hint,
// joystick hint, pointer hand and the press filter over the whole screen.
void BuildTutorialScreen(GameObject& root);

}  // namespace landrix
