#pragma once

#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/StackelQueue/ITurnsLeftCountProvider.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

// Follows the figure queue's count of figures left, from Initialize until Dispose.
class TurnsLeftCountProvider final : public ITurnsLeftCountProvider,
                                     public IInitializable,
                                     public IDisposable {
public:
    LANDRIX_INTERFACES(ITurnsLeftCountProvider, IInitializable, IDisposable);

    // The queue must outlive the provider's subscription.
    explicit TurnsLeftCountProvider(const IFigureQueueProvider& figureQueue) : _figureQueue(figureQueue) {}

    const IReadOnlyReactiveProperty<int>& TurnsLeft() const override { return _turnsLeft; }

    void Initialize() override;
    void Dispose() override;

private:
    const IFigureQueueProvider& _figureQueue;
    CompositeDisposable _disposable;
    ReactiveProperty<int> _turnsLeft{0};
};

}  // namespace landrix
