#pragma once

#include <memory>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class DragAndDropHandler;
class IFigureQueueProvider;
class WorldToUIConverter;

// Once enabled and while no figure is dragged, a hand points at the first tray figure of the
// target shape and land, presses are limited to it and only it can be dragged; while a figure is
// dragged the hand hides; with no such figure in the tray it waits for the tray to change.
class TutorialFigureSelectHintController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    ~TutorialFigureSelectHintController() override;
    void Construct(WorldToUIConverter& worldToUIConverter, IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader,
                   IFigureQueueProvider& figureQueueProvider, DragAndDropHandler& dragAndDropHandler);

    void SetTarget(ReliefType reliefType, FigureType figureType) {
        _reliefType = reliefType;
        _figureType = figureType;
    }
    // The tray index of the first target figure, -1 when there is none.
    int GetTargetFigure() const;
    Task<> ShowSelectHint();
    void HideSelectHint();
    // Every tray figure draggable again, no hand, and no wait for the tray.
    void DisableSelectHint();
    void EnableSelectHint(ReliefType reliefType, FigureType figureType);
    void Dispose() override;

private:
    void DropSubscriptions();
    void OnActiveQueueDataUpdated();
    void ShowTutorialOnTargetFigure(int index);

    WorldToUIConverter* _worldToUIConverter = nullptr;
    IPanelLoaderT<TutorialScreen>* _tutorialScreenPanelLoader = nullptr;
    IFigureQueueProvider* _figureQueueProvider = nullptr;
    DragAndDropHandler* _dragAndDropHandler = nullptr;
    FigureType _figureType = FigureType::SingleBlock;
    ReliefType _reliefType = ReliefType::Plain;
    Subscription _showHintDisposable;
    Subscription _hideHintDisposable;
    Subscription _queueUpdated;
    int _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace landrix
