#pragma once

namespace landrix {

class GameObject;

// Builds the no-internet popup on a template's root: a dimmed backdrop, the kit frame scaling in,
// the description and the Retry button.
void BuildNoInternetPopup(GameObject& root);

}  // namespace landrix
