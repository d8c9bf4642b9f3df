#pragma once

namespace landrix {

class GameObject;

// The recharge-energy popup drawn with the UI kit: a header and two spot buttons, each under the
// amount it gives.
void BuildRechargeEnergyPopup(GameObject& root);

}  // namespace landrix
