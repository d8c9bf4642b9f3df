#pragma once

#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class GameObject;
class SpotButtonController;

// A lootbox of the shop bought through its spot button: the views for "can buy" or "cannot buy"
// follow whether the button is usable.
class BaseLootboxShopElement : public Component {
public:
    struct ViewModel {
        bool IsAbleToBuy = false;
        Ref<GameObject> ViewToActivate;
    };

    // --- content ----------------------------------------------------------------------------------
    Ref<SpotButtonController> _button;
    std::vector<ViewModel> _viewModels;

    virtual void Initialize(const std::string& spotName);
    void Dispose();

    const std::string& SpotName() const { return _spotName; }

protected:
    // After each successful call of the spot.
    virtual void OnLootboxBought() {}
    void OnDestroy() override;

private:
    std::string _spotName;
    CompositeDisposable _subscriptions;
};

}  // namespace landrix
