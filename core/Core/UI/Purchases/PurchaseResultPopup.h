#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core/App/InappShop/IShopItemTemplateProvider.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class Prefab;
class Text;
class Transform;

// What a purchase or a rewarded call gave the player: one row per reward whose item has a
// template, and a button that closes the popup with Ok.
class PurchaseResultPopup : public Popup {
public:
    // Item ids with their amounts, in the order their rows are made.
    using Rewards = std::vector<std::pair<std::string, std::int32_t>>;

    // --- content ----------------------------------------------------------------------------------
    Ref<Text> _headerText;
    Ref<Text> _buttonText;
    Ref<Button> _button;
    // Receives the reward rows.
    Ref<Transform> _rewardsParent;
    // A row: its root holds a DefaultPurchaseReward.
    std::shared_ptr<const Prefab> _purchaseRewardTemplate;
    // Localization keys.
    std::string _headerKey = "purchase_result_popup_header";
    std::string _buttonKey = "tap_to_close";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   std::vector<IShopItemTemplateProvider*> viewProviders);

    // Adds a row for each reward the providers know a template for (the first provider that does);
    // call it after loading the popup and before showing it.
    void SetRewards(const Rewards& rewards);

protected:
    void Initialize() override;

private:
    std::vector<IShopItemTemplateProvider*> _viewProviders;
    // One listener however often the popup is shown.
    Subscription _buttonClick;
};

}  // namespace landrix
