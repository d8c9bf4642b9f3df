/*
 * Keeps the drag hint visible while a figure is being dragged. Showing the hint subscribes to the
 * end of the drag, and hiding it subscribes to the next start, so the two methods hand over to
 * each other until the hint is disabled or disposed. If enabled while nothing is dragged, the hint
 * is hidden again at once and waits for a drag.
 */
#include "Scripts/Tutorial/Hints/TutorialFigureDragHintController.h"

#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/Tutorial/Hints/FirstValueSubscription.h"

namespace landrix {

TutorialFigureDragHintController::~TutorialFigureDragHintController() { *_alive = false; }

void TutorialFigureDragHintController::Construct(IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader,
                                                 DragAndDropHandler& dragAndDropHandler) {
    _tutorialScreenPanelLoader = &tutorialScreenPanelLoader;
    _dragAndDropHandler = &dragAndDropHandler;
}

void TutorialFigureDragHintController::DropSubscriptions() {
    _showHintDisposable.Dispose();
    _hideHintDisposable.Dispose();
}

Task<> TutorialFigureDragHintController::ShowDragHint() {
    DropSubscriptions();
    // Marks this request. If it takes 1 and DisableDragHint raises the counter to 2 during the
    // load, the resumed call sees the mismatch and shows nothing.
    const int generation = ++_generation;
    const auto alive = _alive;
    if (!_tutorialScreenPanelLoader->Panel()) {
        auto load = _tutorialScreenPanelLoader->LoadPanel();
        co_await load;
        // The local flag must be tested first, since _generation is a member and can't be read
        // once the controller is gone.
        if (!*alive || generation != _generation) co_return;
    }
    if (TutorialScreen* screen = _tutorialScreenPanelLoader->Panel()) screen->ShowFigureDragTutorial();
    // The property's current value counts, so HideDragHint may run inside this call, before the
    // assignment.
    _hideHintDisposable = SubscribeFirstValue(_dragAndDropHandler->IsDraggingRx(), false, [this] { HideDragHint(); });
}

void TutorialFigureDragHintController::HideDragHint() {
    DropSubscriptions();
    if (TutorialScreen* screen = _tutorialScreenPanelLoader->Panel()) screen->HideFigureDragTutorial();
    _showHintDisposable =
        SubscribeFirstValue(_dragAndDropHandler->IsDraggingRx(), true, [this] { ShowDragHint().Forget(); });
}

void TutorialFigureDragHintController::DisableDragHint() {
    // Raised so that a load still under way can't bring the hint back.
    ++_generation;
    if (TutorialScreen* screen = _tutorialScreenPanelLoader->Panel()) screen->HideFigureDragTutorial();
    DropSubscriptions();
}

void TutorialFigureDragHintController::EnableDragHint(float) { ShowDragHint().Forget(); }

// Unlike DisableDragHint, this leaves the screen untouched.
void TutorialFigureDragHintController::Dispose() {
    ++_generation;
    DropSubscriptions();
}

}  // namespace landrix
