#pragma once

namespace landrix {

class GameObject;

// The ad-timer popup drawn with the UI kit: the seconds left, a bar filling up and the reward.
void BuildAdTimerPopup(GameObject& root);

}  // namespace landrix
