#pragma once

#include <optional>
#include <vector>

#include "Scripts/CoreGame/UI/GoalItem.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetSettings.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class ICollectedResourceProvider;
class ResourceWidgetsAnimationController;
class ResourcesViewsConfig;
struct LevelGoalData;
struct ResourceChangeData;

// The HUD's goal: one item per goal resource showing how much is still missing, animated as the
// level credits it, switched to its completed state once reached and no longer redrawn then.
class GoalPanel final : public Component {
public:
    // Scene content, in display order.
    std::vector<Ref<GoalItem>> _goalItems;
    ResourceWidgetSettings _goalItemsWidgetSettings;

    void Construct(const ICollectedResourceProvider& collectedResourceProvider,
                   const ResourcesViewsConfig& resourcesViewsConfig,
                   ResourceWidgetsAnimationController& animationController);

    // Shows the goal from the progress made so far and follows the credits. With fewer items than
    // goal entries nothing changes. Throws for a goal resource without an icon.
    void Initialize(const LevelGoalData& goal);

protected:
    void OnDestroy() override;

private:
    void OnResourceValueChanged(const ResourceChangeData& data);
    void UpdateGoalItemView(GoalItem& item, int newValue, std::optional<Vec3> sourceWorldPosition);

    const ICollectedResourceProvider* _collectedResourceProvider = nullptr;
    const ResourcesViewsConfig* _resourcesViewsConfig = nullptr;
    ResourceWidgetsAnimationController* _animationController = nullptr;
    Subscription _resourceChangedDisposable;
};

}  // namespace landrix
