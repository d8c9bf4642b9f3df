/*
 * Keeps what a goal counter must remember from one credit to the next: the typed resource it is
 * matched by, the amount last applied and the amount to reach. GoalPanel compares those two
 * amounts to decide when the goal is reached. The three GoTo methods all pass through ShowState
 * with exactly one flag set, so a switch names the wanted state and turns down the other two in
 * one call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreGame/GameResources/ResourceType.h"
#include "Scripts/CoreIntegration/Widgets/BaseResourceWidget.h"
#include "engine/math/Decimal.h"

namespace landrix {

class GameObject;
class Sprite;

// One goal resource's counter: its icon, its value text, and the objects of its three states
// (in play, reached, missed), exactly one state's objects showing at a time.
class GoalItem final : public BaseResourceWidget {
public:
    // Scene content.
    std::vector<Ref<GameObject>> _activeStateObjects;
    std::vector<Ref<GameObject>> _completedStateObjects;
    std::vector<Ref<GameObject>> _failedStateObjects;

    void Initialize(landrix::ResourceType type, const ResourceWidgetSettings* settings,
                    std::shared_ptr<const Sprite> icon, Decimal initialAmount, Decimal targetAmount);

    void GoToActiveState() { ShowState(true, false, false); }
    void GoToCompletedState() { ShowState(false, true, false); }
    void GoToFailedState() { ShowState(false, false, true); }

    landrix::ResourceType TypedResourceType() const { return _typedResourceType; }
    Decimal PreviousAmount() const { return _previousAmount; }
    void SetPreviousAmount(Decimal amount) { _previousAmount = amount; }
    Decimal TargetAmount() const { return _targetAmount; }

    const std::string& ResourceType() const override { return _resourceType; }
    void SetResourceType(std::string resourceType) override { _resourceType = std::move(resourceType); }
    const ResourceWidgetSettings* Settings() const override { return _settings; }
    void SetSettings(const ResourceWidgetSettings* settings) override { _settings = settings; }

private:
    void ShowState(bool active, bool completed, bool failed);

    landrix::ResourceType _typedResourceType = landrix::ResourceType::None;
    // The progress already handed to the animation, not the number on display: with 4 here and a
    // target of 10, 6 are still missing.
    Decimal _previousAmount;
    Decimal _targetAmount;
    std::string _resourceType;
    // Not owned. GoalPanel passes the address of its own member, so the panel must outlive the
    // item's use of it.
    const ResourceWidgetSettings* _settings = nullptr;
};

}  // namespace landrix
