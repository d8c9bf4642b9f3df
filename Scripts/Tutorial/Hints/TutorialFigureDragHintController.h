#pragma once

#include <memory>

#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class DragAndDropHandler;

// Once enabled, the tutorial screen's figure-drag hint shows exactly while a figure is dragged,
// until it is disabled.
class TutorialFigureDragHintController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    ~TutorialFigureDragHintController() override;
    void Construct(IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader, DragAndDropHandler& dragAndDropHandler);

    // Loads the screen when needed; a disable that comes during the load wins.
    Task<> ShowDragHint();
    void HideDragHint();
    void DisableDragHint();
    void EnableDragHint(float noInputDelayToShowHint);
    void Dispose() override;

private:
    void DropSubscriptions();

    IPanelLoaderT<TutorialScreen>* _tutorialScreenPanelLoader = nullptr;
    DragAndDropHandler* _dragAndDropHandler = nullptr;
    Subscription _showHintDisposable;
    Subscription _hideHintDisposable;
    // Moves with every show and disable, so a show that resumes after a newer one acts no more.
    int _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
