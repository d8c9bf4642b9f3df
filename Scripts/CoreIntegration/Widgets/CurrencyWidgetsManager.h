#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CurrencyWidget;
class ResourceWidgetsAnimationController;
class Wallet;

// Keeps the level's currency counters in step with the wallet: on each change the most recently
// registered counter of that currency animates (a gain flies from where it happened), the others
// jump to the new balance. Currencies without a counter are not looked at.
class CurrencyWidgetsManager final : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    void Construct(Wallet& wallet, ResourceWidgetsAnimationController& animationController);

    void Initialize() override;
    void Dispose() override;

    // Shows the wallet's balance on the counter at once; it becomes the currency's most recent.
    void RegisterWidget(CurrencyWidget& widget);
    void UnregisterWidget(CurrencyWidget& widget);
    // Where the most recent counter of the currency is; false (and zero) without one.
    bool TryGetMostRecentWidgetFlyTargetPos(const std::string& type, Vec3& pos) const;

private:
    int Balance(const std::string& currency) const;

    Wallet* _wallet = nullptr;
    ResourceWidgetsAnimationController* _animationController = nullptr;
    std::map<std::string, std::vector<Ref<CurrencyWidget>>> _activeWidgets;
    Subscription _walletChanged;
};

}  // namespace landrix
