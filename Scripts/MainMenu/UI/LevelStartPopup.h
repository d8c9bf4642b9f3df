#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Core/UI/Popups/PopupWithArgs.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class CurrenciesViewsConfig;
class ItemSlot;
class MonoPoolsManager;
class Prefab;
class ResourcesViewsConfig;
class Text;
class Transform;
struct LevelData;
struct LevelsConfig;

enum class LevelStartPopupResult : std::int32_t { Start = 0, Close = 1 };

// Opened for the current level (its index is the argument): the level's number, the resources to
// collect, the currency rewards and the play button, which answers Start. Closed any other way it
// answers Close. Every showing spawns its slots afresh from the pools and returns them on hiding.
class LevelStartPopup final : public PopupWithArgs<int, LevelStartPopupResult> {
public:
    using Result = LevelStartPopupResult;
    // The tutorial object id of the play button.
    static constexpr const char* PlayButtonTutorialId = "LevelStartPlayButton";

    // --- content ---------------------------------------------------------------------------------
    Button* _playButton = nullptr;
    std::shared_ptr<const Prefab> _goalItemTemplate;
    std::shared_ptr<const Prefab> _rewardItemTemplate;
    Transform* _goalsItemsContainer = nullptr;
    Transform* _rewardItemsContainer = nullptr;
    Text* _levelTitle = nullptr;
    Text* _goalsTitle = nullptr;
    Text* _rewardsTitle = nullptr;
    Text* _playButtonText = nullptr;
    std::string _levelTitleKey = "menu.level_title";
    std::string _goalsTitleKey = "menu.goals_title";
    std::string _rewardsTitleKey = "menu.rewards_title";
    std::string _playButtonKey = "menu.play";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   MonoPoolsManager& poolsManager, LevelsConfig& levelsConfig,
                   CurrenciesViewsConfig& currenciesViewsConfig, ResourcesViewsConfig& resourcesViewsConfig);

    int CurrentActiveLevelIndex() const { return Arguments(); }
    const std::vector<Ref<ItemSlot>>& SpawnedItems() const { return _spawnedItems; }

protected:
    void Initialize() override;
    void DeInitialize() override;
    Result GetDefaultResult() override { return Result::Close; }

private:
    void InitializeTexts();
    void InitializeGoals(const LevelData& level);
    void InitializeRewards(const LevelData& level);
    void OnPlayClicked();
    void Spawn(const Prefab& slotTemplate, Transform* container, std::shared_ptr<const class Sprite> icon, int amount);

    MonoPoolsManager* _poolsManager = nullptr;
    const LevelsConfig* _levelsConfig = nullptr;
    const CurrenciesViewsConfig* _currenciesViewsConfig = nullptr;
    const ResourcesViewsConfig* _resourcesViewsConfig = nullptr;
    Subscription _clickDisposable;
    // Held weakly: at the module's end the slots may go before the popup de-initializes.
    std::vector<Ref<ItemSlot>> _spawnedItems;
};

}  // namespace landrix
