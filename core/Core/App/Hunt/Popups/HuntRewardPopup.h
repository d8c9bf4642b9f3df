#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/Hunt/Data/CurrentDropModel.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/scene/Ref.h"

namespace landrix {

class IHuntItemTemplateProvider;
class Text;
class Transform;

// Shows what a hunt collection gave: a view per currency and per dropped item that a provider
// knows, under a title and a tap hint.
class HuntRewardPopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Text> _tapText;
    Ref<Text> _titleText;
    // Receives the reward views.
    Ref<Transform> _itemsRoot;
    std::string _tapKey = "tap_to_close";
    std::string _titleKey = "hunt_reward_title";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   std::vector<IHuntItemTemplateProvider*> providers);

    // The drop to show; call it after loading the popup and before showing it.
    void SetRewards(CurrentDropModel loot) { _loot = std::move(loot); }

protected:
    void Initialize() override;

private:
    void AddView(const std::string& id, std::int32_t amount);

    std::vector<IHuntItemTemplateProvider*> _providers;
    std::optional<CurrentDropModel> _loot;
};

}  // namespace landrix
