#include "Scripts/CoreGame/UI/GoalItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace landrix {

void GoalItem::Initialize(landrix::ResourceType type, const ResourceWidgetSettings* settings,
                          std::shared_ptr<const Sprite> icon, Decimal initialAmount, Decimal targetAmount) {
    _typedResourceType = type;
    _resourceType = std::string(ToString(type));
    _settings = settings;
    _targetAmount = targetAmount;
    _previousAmount = initialAmount;
    if (Image* image = IconImage()) image->SetSprite(std::move(icon));
    GoToActiveState();
}

void GoalItem::ShowState(bool active, bool completed, bool failed) {
    // The failed objects first, then the completed, then the active: an object listed in two
    // states ends as the later list says.
    for (auto& object : _failedStateObjects)
        if (object) object->SetActive(failed);
    for (auto& object : _completedStateObjects)
        if (object) object->SetActive(completed);
    for (auto& object : _activeStateObjects)
        if (object) object->SetActive(active);
}

}  // namespace landrix
