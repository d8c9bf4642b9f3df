#pragma once

namespace landrix {

class GameObject;

// The hunt reward popup drawn with the UI kit: a title, a row for the reward views and a tap hint.
void BuildHuntRewardPopup(GameObject& root);

}  // namespace landrix
