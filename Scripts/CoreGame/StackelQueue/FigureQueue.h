#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "Scripts/CoreGame/StackelQueue/BoardStepsProvider.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/StackelQueue/QueueConfig.h"
#include "Scripts/CoreGame/StackelQueue/QueueElement.h"
#include "Scripts/CoreGame/StackelQueue/ReactiveQueue.h"
#include "core/Utilities/Random/IRandom.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/math/Vec2.h"

namespace landrix {

// The level's whole figure sequence, computed at once from the board steps when the queue is set
// up, and the tray dealt from its front. The tray is refilled only when every figure in it has been
// placed. Every draw comes from the random source given here, so one seed gives one sequence.
class FigureQueue final : public IFigureQueueProvider {
public:
    LANDRIX_INTERFACES(IFigureQueueProvider);

    // Everything given must outlive the queue. The cancellation token is the level's: it stops the
    // tray's appear tween quietly. Destroying the queue stops it too.
    FigureQueue(const QueueConfig& queueConfig, const FiguresConfig& figuresConfig,
                Figure::Factory& figureFactory, const StackelGridSizeProvider& gridSizeProvider,
                const BoardStepsProvider& boardStepsProvider, CancellationToken cancellationToken,
                IRandom& random);
    ~FigureQueue() override;

    const IReadOnlyReactiveProperty<int>& TotalFiguresLeftRx() const override { return _totalFiguresLeft; }
    const std::vector<Figure*>& ActiveQueueFigures() const override { return _activeQueue; }
    const Event<>& ActiveQueueDataUpdated() const override { return _activeQueueDataUpdated; }

    void Initialize(Vec3 queueBoundsCenter, Vec2Int queueBoundsSize) override;
    // A step list that is empty or weighs 0 throws the weighted choice's error and leaves the queue
    // as it was.
    void SetupQueue() override;
    Task<> RemoveFigure(Figure& figure) override;
    Vec3 GetPositionByQueueIndex(int queueIndex) const override { return _queuePositions.at(queueIndex); }

    // The figures not yet dealt, front first.
    const ReactiveQueue<QueueElement>& Queue() const { return _queue; }
    // The pick-up area of a tray figure, in the figure's own units.
    Vec2 FigureColliderSize() const { return _figureColliderSize; }
    // Scale of a tray figure on every axis.
    float GetQueueScale() const;

    // Debug: the queued elements, front first, each numbered by its place in the level's whole
    // sequence ("{n} : {element} ||| "); empty when nothing is queued. Also written to the log.
    std::string Cheats_LogQueue() const;
    // Debug: discards the tray's figures, which deals the next set.
    void Cheats_NextSet();

private:
    std::vector<QueueElement> CalculateQueue() const;
    Task<> UpdateQueue();
    Figure* SpawnInternal(const QueueElement& element, int slotIndex);
    void UpdateTotalFiguresLeft();

    const QueueConfig& _queueConfig;
    const FiguresConfig& _figuresConfig;
    Figure::Factory& _figureFactory;
    const StackelGridSizeProvider& _gridSizeProvider;
    const BoardStepsProvider& _boardStepsProvider;
    CancellationTokenSource _lifetime;
    IRandom& _random;
    ReactiveQueue<QueueElement> _queue;
    std::vector<Figure*> _activeQueue;
    ReactiveProperty<int> _totalFiguresLeft{0};
    std::vector<Vec3> _queuePositions;
    int _cheatsDequeElementsCount = 0;
    Vec2 _figureColliderSize;
    Event<> _activeQueueDataUpdated;
};

}  // namespace landrix
