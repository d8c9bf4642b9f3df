/*
 * Runs the select hint as a loop driven by the dragging flag: a show places the hand and waits for
 * a drag to begin, the drag hides the hand and waits for its end, and that end starts the next
 * show. When the tray holds no target figure, a further subscription tries again on tray changes.
 * A show suspended by the screen load compares a counter on resuming, so an outdated one stops.
 * Construct has to come first, as showing, hiding and disabling use the pointers it stores.
 */
#include "Scripts/Tutorial/Hints/TutorialFigureSelectHintController.h"

#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/Tutorial/Hints/FirstValueSubscription.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/math/Bounds.h"

namespace landrix {

TutorialFigureSelectHintController::~TutorialFigureSelectHintController() { *_alive = false; }

void TutorialFigureSelectHintController::Construct(WorldToUIConverter& worldToUIConverter,
                                                   IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader,
                                                   IFigureQueueProvider& figureQueueProvider,
                                                   DragAndDropHandler& dragAndDropHandler) {
    _worldToUIConverter = &worldToUIConverter;
    _tutorialScreenPanelLoader = &tutorialScreenPanelLoader;
    _figureQueueProvider = &figureQueueProvider;
    _dragAndDropHandler = &dragAndDropHandler;
}

void TutorialFigureSelectHintController::DropSubscriptions() {
    _showHintDisposable.Dispose();
    _hideHintDisposable.Dispose();
}

int TutorialFigureSelectHintController::GetTargetFigure() const {
    const auto& tray = _figureQueueProvider->ActiveQueueFigures();
    for (std::size_t i = 0; i < tray.size(); ++i) {
        const Figure& figure = *tray[i];
        // Only the first block's relief is compared, and the empty test before it keeps front()
        // off an empty list.
        if (figure.FigureType() == _figureType && !figure.Blocks().empty() && figure.Blocks().front()->ReliefType() == _reliefType) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Task<> TutorialFigureSelectHintController::ShowSelectHint() {
    DropSubscriptions();
    // If this show takes 1 and a disable during the load moves the counter to 2, the show resumes,
    // finds 1 != 2 and leaves.
    const int generation = ++_generation;
    // The coroutine holds its own share of the flag, so it can be read after the controller is
    // destroyed; it must be tested before _generation, which is a member.
    const auto alive = _alive;
    if (!_tutorialScreenPanelLoader->Panel()) {
        auto load = _tutorialScreenPanelLoader->LoadPanel();
        co_await load;
        if (!*alive || generation != _generation) co_return;
    }
    const int index = GetTargetFigure();
    if (index < 0) {
        _queueUpdated = _figureQueueProvider->ActiveQueueDataUpdated().Subscribe([this] { OnActiveQueueDataUpdated(); });
    } else {
        ShowTutorialOnTargetFigure(index);
    }
    _hideHintDisposable = SubscribeFirstValue(_dragAndDropHandler->IsDraggingRx(), true, [this] { HideSelectHint(); });
}

void TutorialFigureSelectHintController::OnActiveQueueDataUpdated() {
    const int index = GetTargetFigure();
    if (index < 0) return;
    // The wait ends at the first match, so later tray changes do not place the hand again.
    _queueUpdated.Dispose();
    ShowTutorialOnTargetFigure(index);
}

void TutorialFigureSelectHintController::ShowTutorialOnTargetFigure(int index) {
    TutorialScreen* screen = _tutorialScreenPanelLoader->Panel();
    const auto& tray = _figureQueueProvider->ActiveQueueFigures();
    const Vec3 slot = _figureQueueProvider->GetPositionByQueueIndex(index);
    const Vec3 hand = _worldToUIConverter->WorldToUIPosition(slot);
    // With two matching figures only the one at the index stays draggable; the other is locked
    // like the rest.
    for (std::size_t i = 0; i < tray.size(); ++i) tray[i]->SetIsDraggable(static_cast<int>(i) == index);
    const Figure& target = *tray[static_cast<std::size_t>(index)];
    const ClickArea area = _worldToUIConverter->WorldToUIClickArea(Bounds(slot, target.ColliderSize()));
    if (screen) screen->ShowUiPointerWithClickLimitations(hand, area, false);
}

void TutorialFigureSelectHintController::HideSelectHint() {
    DropSubscriptions();
    if (TutorialScreen* screen = _tutorialScreenPanelLoader->Panel()) screen->HideUiPointer();
    // The draggable flags stay as the show left them, since only the disable resets them.
    _showHintDisposable =
        SubscribeFirstValue(_dragAndDropHandler->IsDraggingRx(), false, [this] { ShowSelectHint().Forget(); });
}

void TutorialFigureSelectHintController::DisableSelectHint() {
    ++_generation;
    if (TutorialScreen* screen = _tutorialScreenPanelLoader->Panel()) screen->HideUiPointer();
    for (Figure* figure : _figureQueueProvider->ActiveQueueFigures()) figure->SetIsDraggable(true);
    DropSubscriptions();
    _queueUpdated.Dispose();
}

void TutorialFigureSelectHintController::EnableSelectHint(ReliefType reliefType, FigureType figureType) {
    SetTarget(reliefType, figureType);
    ShowSelectHint().Forget();
}

void TutorialFigureSelectHintController::Dispose() {
    // Stops a show still waiting for the screen, without touching the hand or the draggable flags.
    ++_generation;
    DropSubscriptions();
    _queueUpdated.Dispose();
}

}  // namespace landrix
