#pragma once

#include <memory>

namespace landrix {

class GameObject;
class Prefab;

// The purchase popups on a template's root, drawn with the UI kit: a dimmed backdrop and the kit
// frame scaling in.
// The purchase result: the header on its ribbon, a centred row of rewards and the close button.
void BuildPurchaseResultPopup(GameObject& root);
// The notices: a description and an OK button.
void BuildPurchaseFailedPopup(GameObject& root);
void BuildRestoreCompletedPopup(GameObject& root);
void BuildNothingToRestorePopup(GameObject& root);

// A reward row of the purchase result: the item's view over its amount.
std::shared_ptr<const Prefab> PurchaseRewardTemplate();

}  // namespace landrix
