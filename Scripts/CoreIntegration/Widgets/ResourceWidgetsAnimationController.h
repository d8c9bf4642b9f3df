#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class AudioService;
class BaseResourceWidget;
class MonoPoolsManager;
class ResourceWidgetHintView;
class Transform;
class WorldToUIConverter;
struct ResourceWidgetsFlyAnimationManagerConfig;

// Shows the changes of the level's counters: at once, with the counter's add or remove animation,
// or (for gains) with a hint flying from where the change happened to the counter first. One
// counter animation runs per counter key: a new one forces the running one to its end.
class ResourceWidgetsAnimationController final : public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IInitializable, IDisposable);

    // The audio service is optional (no arrival sound without it).
    void Construct(const ResourceWidgetsFlyAnimationManagerConfig& config, WorldToUIConverter& worldToUIConverter,
                   MonoPoolsManager& poolsManager, AudioService* audioService);

    // Prepares the hints' pool and remembers where the screen centre is.
    void Initialize() override;
    // Stops the flights under way (their hints go back to the pool, their callbacks do not run).
    void Dispose() override;

    void UpdateResourceWidget(BaseResourceWidget& widget, int delta, int textValue,
                              std::optional<Vec3> sourceWorldPosition, std::function<void()> onAnimationComplete);
    void UpdateResourceWidgetImmediately(BaseResourceWidget& widget, int textValue);

    // While any hold is kept, gains do not fly. Each hold releases once.
    [[nodiscard]] Subscription DisableFlyMode();
    bool IsFlyModeEnabled() const { return *_flyModeDisablers == 0; }

private:
    struct Flight {
        Sequence sequence;
        Ref<ResourceWidgetHintView> hint;
    };

    void PlayWidgetAnimation(BaseResourceWidget& widget, int delta, int textValue, std::function<void()> onComplete);
    void PlayFlyAnimation(BaseResourceWidget& widget, int delta, std::optional<Vec3> worldStart,
                          std::function<void()> onComplete);
    Sequence RegularSequence(Transform& hint, Vec3 start, Vec3 end) const;
    Sequence CenterMidStepSequence(Transform& hint, Vec3 start, Vec3 end) const;
    void Land(const std::shared_ptr<Flight>& flight, bool playSound, const std::function<void()>& onComplete);

    const ResourceWidgetsFlyAnimationManagerConfig* _config = nullptr;
    WorldToUIConverter* _worldToUIConverter = nullptr;
    MonoPoolsManager* _poolsManager = nullptr;
    AudioService* _audioService = nullptr;
    std::map<std::string, Tween> _activeTweens;
    std::shared_ptr<int> _flyModeDisablers = std::make_shared<int>(0);
    Vec3 _cachedMidScreenPos;
    std::vector<std::shared_ptr<Flight>> _flights;
};

}  // namespace landrix
