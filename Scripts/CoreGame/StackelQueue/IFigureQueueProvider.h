#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class Figure;

// The level's figure sequence and its tray, as the level controller, the screens and the tutorials
// see them.
class IFigureQueueProvider {
public:
    virtual ~IFigureQueueProvider() = default;

    // Figures in the tray plus figures still queued.
    virtual const IReadOnlyReactiveProperty<int>& TotalFiguresLeftRx() const = 0;
    // The tray's figures, in slot order at the time of dealing.
    virtual const std::vector<Figure*>& ActiveQueueFigures() const = 0;
    // Raised after each refill of the tray.
    virtual const Event<>& ActiveQueueDataUpdated() const = 0;

    // Lays out the tray slots inside the level environment's queue bounds (centre, and width along
    // x and depth along z in world units). Called once, before SetupQueue.
    virtual void Initialize(Vec3 queueBoundsCenter, Vec2Int queueBoundsSize) = 0;
    // Computes the whole queue from the current board steps and deals the tray without waiting.
    virtual void SetupQueue() = 0;
    // Takes the figure out of the tray (the figure itself lives on) and refills the tray when it is
    // now empty; ends when the new figures have reached their slots, at once when nothing was dealt.
    virtual Task<> RemoveFigure(Figure& figure) = 0;
    // The world position of a tray slot, 0 <= queueIndex < the slot count.
    virtual Vec3 GetPositionByQueueIndex(int queueIndex) const = 0;
};

}  // namespace landrix
