/*
 * Fills the popup for one level at each showing and empties it again on hiding. Initialize looks
 * the level up by the argument, writes the texts, spawns the slots and subscribes to the play
 * button. Slots pass through Spawn, which records them in _spawnedItems, and DeInitialize walks
 * that list to return them. Construct must run first, since the pointers it stores are
 * dereferenced throughout.
 */
#include "Scripts/MainMenu/UI/LevelStartPopup.h"

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/MainMenu/UI/ItemSlot.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void LevelStartPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                                IPlatformNavigationStack& navigationStack, MonoPoolsManager& poolsManager,
                                LevelsConfig& levelsConfig, CurrenciesViewsConfig& currenciesViewsConfig,
                                ResourcesViewsConfig& resourcesViewsConfig) {
    PopupWithArgs::Construct(localizer, audioService, navigationStack);
    _poolsManager = &poolsManager;
    _levelsConfig = &levelsConfig;
    _currenciesViewsConfig = &currenciesViewsConfig;
    _resourcesViewsConfig = &resourcesViewsConfig;
}

void LevelStartPopup::Initialize() {
    PopupWithArgs::Initialize();
    // at() throws std::out_of_range for an index past the last level. A negative index ends there
    // too, because the cast turns it into a huge number.
    const LevelData& level = _levelsConfig->Levels.at(static_cast<std::size_t>(Arguments()));
    InitializeTexts();
    // Goals go before rewards, so _spawnedItems lists the goal slots first.
    InitializeGoals(level);
    InitializeRewards(level);
    if (_playButton) _clickDisposable = _playButton->OnClick().Subscribe([this] { OnPlayClicked(); });
}

void LevelStartPopup::InitializeTexts() {
    const ILocalizer& localizer = *Localizer();
    // Players count from one: index 0 is shown as level 1.
    if (_levelTitle) _levelTitle->SetText(localizer.Translate(_levelTitleKey, {FormatArg(Arguments() + 1)}));
    if (_goalsTitle) _goalsTitle->SetText(localizer.Translate(_goalsTitleKey));
    if (_rewardsTitle) _rewardsTitle->SetText(localizer.Translate(_rewardsTitleKey));
    if (_playButtonText) _playButtonText->SetText(localizer.Translate(_playButtonKey));
}

void LevelStartPopup::InitializeGoals(const LevelData& level) {
    if (!_goalItemTemplate) return;
    // Prepares the template's pool before the loop takes slots from it.
    _poolsManager->TryPreparePoolForPrefab(*_goalItemTemplate);
    for (const auto& goal : level.Goal.ResourceToCollect) {
        if (goal.Count < 1) continue;
        ItemViewData<ResourceType> view;
        // A resource without view data gets no slot, and the remaining goals are still shown.
        if (!_resourcesViewsConfig->TryGetItemViewData(goal.Type, view)) continue;
        Spawn(*_goalItemTemplate, _goalsItemsContainer, ResourceIconSprite(view.Icon), goal.Count);
    }
}

void LevelStartPopup::InitializeRewards(const LevelData& level) {
    if (!_rewardItemTemplate) return;
    _poolsManager->TryPreparePoolForPrefab(*_rewardItemTemplate);
    for (const auto& reward : level.Rewards) {
        if (reward.Count <= 0) continue;
        // Declared inside the loop, so no reward can inherit the icon of the one before it.
        CurrencyItemViewConfigData view;
        if (!_currenciesViewsConfig->TryGetItemViewData(reward.CurrencyType, view)) continue;
        Spawn(*_rewardItemTemplate, _rewardItemsContainer, view.Icon, reward.Count);
    }
}

void LevelStartPopup::Spawn(const Prefab& slotTemplate, Transform* container, std::shared_ptr<const Sprite> icon,
                            int amount) {
    ItemSlot& slot = _poolsManager->Spawn<ItemSlot>(slotTemplate, container);
    slot.Setup(std::move(icon), amount);
    // DeInitialize returns only what is recorded here; a slot spawned past this method would stay
    // out of its pool.
    _spawnedItems.emplace_back(slot);
}

void LevelStartPopup::OnPlayClicked() {
    HideWithResult(Result::Start);
}

void LevelStartPopup::DeInitialize() {
    PopupWithArgs::DeInitialize();
    // Ends this showing's click subscription; the next Initialize makes a new one.
    _clickDisposable.Dispose();
    for (const Ref<ItemSlot>& slot : _spawnedItems) {
        if (ItemSlot* live = slot.Get()) live->DeSpawn();
    }
    // Without this the next hiding would despawn the same slots a second time.
    _spawnedItems.clear();
}

}  // namespace landrix
