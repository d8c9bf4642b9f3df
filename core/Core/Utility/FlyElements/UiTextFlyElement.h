#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/Utility/FlyElements/TextSimplePool.h"
#include "core/Core/Utility/FlyElements/UiTextFlyConfig.h"
#include "engine/anim/Sequence.h"
#include "engine/async/CancellationToken.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

// Plays floating texts: each springs up at a start point, flies to a middle point while it
// grows, rests, then flies and shrinks into the target. Texts come from a fixed pool; when none is
// free the play calls its fallback instead. Plays may overlap, one pooled text each.
// Initialize before playing; Dispose ends every play, waiting or flying, without callbacks.
class UiTextFlyElement : public Component {
public:
    // Scene content.
    const UiTextFlyConfig* _config = nullptr;
    Ref<TextSimplePool> _pool;
    Ref<Transform> _pointsFlyTarget;

    void Initialize();
    void Dispose();

    // Starts one text and returns at once. The start point is asked for when the text is about
    // to fly, the target's position is read then too. onFallback, onComplete and showConditions
    // may be empty. Before Initialize or after Dispose it does nothing.
    void Play(std::string text, Vec3 flyMidScreenPos, std::function<void()> onFallback,
              std::function<void()> onComplete, std::function<Vec3()> getStartPosition,
              std::function<bool()> showConditions);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Task<> PlayAsync(std::string text, Vec3 flyMidScreenPos, std::function<void()> onFallback,
                     std::function<void()> onComplete, std::function<Vec3()> getStartPosition,
                     std::function<bool()> showConditions, CancellationToken token);
    void Fly(TextPoolObj& element, Vec3 start, Vec3 middle, Vec3 end, std::function<void()> onComplete);

    std::unique_ptr<CancellationTokenSource> _cts;
    std::vector<Sequence> _flights;
};

}  // namespace landrix
