#pragma once

#include <map>

#include "core/Core/Analytics/IAnalyticsService.h"
#include "engine/di/IDisposable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/Subject.h"
#include "Scripts/CoreGame/Buildings/Recipe.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"

namespace landrix {

// The resources collected in one play of a level: the goal's progress. Every credit is reported to
// analytics and then published. The arguments and the analytics service must outlive it.
class ResourceCollector final : public ICollectedResourceProvider, public IDisposable {
public:
    LANDRIX_INTERFACES(ICollectedResourceProvider, IDisposable);

    ResourceCollector(const CoreModuleArguments& arguments, IAnalyticsService& analyticsService);
    ResourceCollector(const ResourceCollector&) = delete;
    ResourceCollector& operator=(const ResourceCollector&) = delete;

    // Gives the resource an entry of 0 unless it has one.
    void InitializeResource(ResourceType resourceType);
    // One consumed cell: the recipe's exchange rate (kept to a float's 7 significant digits) is added
    // to the resource its source land yields, sent as "Resource Collect" and published. A recipe
    // whose source yields no resource credits nothing.
    void ResourceCollected(const Recipe& recipe, Vec3 sourceWorldPosition);

    Decimal GetResourceProgress(ResourceType resourceType) const override;
    const std::map<ResourceType, Decimal>& ResourcesProgress() const { return _resourcesProgress; }
    Observable<ResourceChangeData> ResourceChanged() const override { return _resourceChanged.AsObservable(); }

    static ResourceType GetResourceTypeByRelief(ReliefType reliefType);

    // Ends the stream and forgets the progress.
    void Dispose() override;

private:
    const CoreModuleArguments& _arguments;
    IAnalyticsService& _analyticsService;
    std::map<ResourceType, Decimal> _resourcesProgress;
    Subject<ResourceChangeData> _resourceChanged;
};

}  // namespace landrix
