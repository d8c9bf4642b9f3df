/*
 * Mirrors the queue's figure count into its own property, through a subscription that lives until
 * Dispose clears it.
 */
#include "Scripts/CoreGame/StackelQueue/TurnsLeftCountProvider.h"

namespace landrix {

void TurnsLeftCountProvider::Initialize() {
    _disposable.Add(
        _figureQueue.TotalFiguresLeftRx().Subscribe([this](int count) { _turnsLeft.SetValue(count); }));
}

void TurnsLeftCountProvider::Dispose() {
    _disposable.Clear();
}

}  // namespace landrix
