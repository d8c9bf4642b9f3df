/*
 * Binds the level's goal entries to the scene's counter items by index and keeps them in step with
 * the collected amounts. Construct must come first, since Initialize uses the three stored
 * pointers without a test. Initialize fills the items from current progress and then subscribes;
 * later changes go through OnResourceValueChanged to UpdateGoalItemView, which drives the
 * animation and, at its end, the completed state.
 */
#include "Scripts/CoreGame/UI/GoalPanel.h"

#include <stdexcept>
#include <string>

#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "engine/scene/GameObject.h"

namespace landrix {

void GoalPanel::Construct(const ICollectedResourceProvider& collectedResourceProvider,
                          const ResourcesViewsConfig& resourcesViewsConfig,
                          ResourceWidgetsAnimationController& animationController) {
    _collectedResourceProvider = &collectedResourceProvider;
    _resourcesViewsConfig = &resourcesViewsConfig;
    _animationController = &animationController;
}

void GoalPanel::Initialize(const LevelGoalData& goal) {
    const auto& entries = goal.ResourceToCollect;
    // Leaves before subscribing too, so later changes do not reach the items.
    if (_goalItems.size() < entries.size()) return;
    for (std::size_t i = 0; i < _goalItems.size(); ++i) {
        GoalItem* item = _goalItems[i].Get();
        if (!item) continue;
        // Items beyond the last entry are hidden: with 4 items and 2 entries, items 2 and 3 go.
        item->GetGameObject().SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const auto& entry = entries[i];
        ItemViewData<ResourceType> view;
        if (!_resourcesViewsConfig->TryGetItemViewData(entry.Type, view)) {
            throw std::runtime_error("The goal resource " + std::string(ToString(entry.Type)) + " has no icon");
        }
        const Decimal progress = _collectedResourceProvider->GetResourceProgress(entry.Type);
        item->Initialize(entry.Type, &_goalItemsWidgetSettings, ResourceIconSprite(view.Icon), progress,
                         Decimal(entry.Count));
        if (progress >= Decimal(entry.Count)) {
            // Reached before the panel started (by the starting board): shown done at once.
            _animationController->UpdateResourceWidgetImmediately(*item, entry.Count - progress.ToInt32());
            item->GoToCompletedState();
        } else {
            UpdateGoalItemView(*item, progress.ToInt32(), std::nullopt);
        }
    }
    // The callback captures this, so OnDestroy has to dispose the subscription before the panel is
    // gone.
    _resourceChangedDisposable = _collectedResourceProvider->ResourceChanged().Subscribe(
        [this](const ResourceChangeData& data) { OnResourceValueChanged(data); });
}

void GoalPanel::OnDestroy() {
    _resourceChangedDisposable.Dispose();
}

void GoalPanel::OnResourceValueChanged(const ResourceChangeData& data) {
    for (auto& ref : _goalItems) {
        GoalItem* item = ref.Get();
        if (!item || item->TypedResourceType() != data.ResourceType) continue;
        UpdateGoalItemView(*item, data.NewValue.ToInt32(), data.SourceWorldPosition);
        // Only the first item of a matching type is updated.
        return;
    }
}

void GoalPanel::UpdateGoalItemView(GoalItem& item, int newValue, std::optional<Vec3> sourceWorldPosition) {
    // A reached item ignores further credits, so its completed view is not animated again.
    if (item.PreviousAmount() >= item.TargetAmount()) return;
    // The step must be taken before the previous amount is overwritten. With a target of 10, a
    // previous 4 and a new 7, delta is 3 and the number shown is 3.
    const int delta = newValue - item.PreviousAmount().ToInt32();
    const int shown = item.TargetAmount().ToInt32() - newValue;
    // Stored before the animation starts, because the completion callback reads it to decide
    // whether the target is reached.
    item.SetPreviousAmount(Decimal(newValue));
    Ref<GoalItem> target(item);
    // The callback may run after the item is destroyed, so it holds a Ref and tests it instead of
    // using the item reference.
    _animationController->UpdateResourceWidget(item, delta, shown, sourceWorldPosition, [target] {
        GoalItem* reached = target.Get();
        if (reached && reached->PreviousAmount() >= reached->TargetAmount()) reached->GoToCompletedState();
    });
}

}  // namespace landrix
