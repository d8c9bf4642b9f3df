/*
 * Turns consumed cells into running totals per resource. ResourceCollected maps the recipe's
 * source land to a resource, adds the exchange rate, logs the amount and then publishes the new
 * total. Subscribers run last, so GetResourceProgress already includes the credit when they are
 * called.
 */
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"

#include <string>

#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreIntegration/Analytics/ResourceCollectEvent.h"

namespace landrix {

ResourceCollector::ResourceCollector(const CoreModuleArguments& arguments, IAnalyticsService& analyticsService)
    : _arguments(arguments), _analyticsService(analyticsService) {}

void ResourceCollector::InitializeResource(ResourceType resourceType) {
    _resourcesProgress.try_emplace(resourceType, Decimal::Zero);
}

void ResourceCollector::ResourceCollected(const Recipe& recipe, Vec3 sourceWorldPosition) {
    ResourceType type = ResourceType::None;
    if (!ReliefTypeExtension::TryGetResourceType(recipe.SourceReliefType, type)) return;
    const Decimal amount(recipe.ExchangeRate);
    auto& total = _resourcesProgress[type];
    total += amount;
    const Decimal newValue = total;
    // Analytics gets the amount of this credit, not the total, and a level number counted from
    // one: index 0 is sent as 1.
    _analyticsService.LogEvent(
        ResourceCollectEvent(_arguments.LevelIndexToStart() + 1, std::string(ToString(type)), amount));
    _resourceChanged.OnNext(ResourceChangeData{type, newValue, sourceWorldPosition});
}

Decimal ResourceCollector::GetResourceProgress(ResourceType resourceType) const {
    const auto found = _resourcesProgress.find(resourceType);
    return found == _resourcesProgress.end() ? Decimal::Zero : found->second;
}

ResourceType ResourceCollector::GetResourceTypeByRelief(ReliefType reliefType) {
    return ReliefTypeExtension::GetResourceType(reliefType);
}

void ResourceCollector::Dispose() {
    // Completion goes out before the clear, so a handler run by it can still read the totals.
    _resourceChanged.OnCompleted();
    _resourcesProgress.clear();
}

}  // namespace landrix
