/*
 * Registers the tutorial services with the containers, split by scope: those shared by modules,
 * those of a level, and the saved progress. The last installer registers nothing; it remembers its
 * container during installation and uses that container's parent once started, so installation has
 * to come first.
 */
#include "Scripts/Tutorial/Core/TutorialInstallers.h"

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/OrderedTutorialsRegister.h"
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/Tutorial/Core/LevelTutorialContext.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialCheats.h"
#include "Scripts/Tutorial/Core/TutorialContextDisposer.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "Scripts/Tutorial/Core/TutorialPauseDisposable.h"
#include "Scripts/Tutorial/Core/TutorialStepsAnalyticEventIdCheckerRegister.h"
#include "Scripts/Tutorial/Core/TutorialsIterator.h"
#include "Scripts/Tutorial/Hints/TutorialFigureDragHintController.h"
#include "Scripts/Tutorial/Hints/TutorialFigureSelectHintController.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"

namespace landrix {

void TutorialCommonInstaller::InstallBindings(Container& container) {
    container.Bind<TutorialObjectsRegister>().AsSingle();
    container.Bind<TutorialLinearIdCheckerRegister>().AsSingle();
    container.Bind<TutorialStepsAnalyticEventIdCheckerRegister>().AsSingle();
    // One instance serves the class and its interfaces, so tutorials queued through
    // ITutorialsIterator are the ones the cheats complete through ITutorialsIteratorCheats.
    container.BindInterfacesAndSelfTo<TutorialsIterator>().AsSingle();
    CoreExtensions::BindPanel<TutorialScreen>(container, _tutorialScreen, _tutorialScreenRoot, PanelOptions::AsyncLoad);
    // None of these installers asks for the disposer, so NonLazy has it created anyway; otherwise
    // there might be nothing to dispose at the end.
    container.BindInterfacesAndSelfTo<TutorialContextDisposer>().AsSingle().NonLazy();
}

void TutorialCoreInstaller::InstallBindings(Container& container) {
    container.BindInterfacesAndSelfTo<TutorialFigureDragHintController>().AsSingle();
    container.BindInterfacesAndSelfTo<TutorialFigureSelectHintController>().AsSingle();
    // The register is optional: a scene that leaves it unset gets no binding for it, while the
    // rest is still installed.
    if (_tutorialsRegister) {
        container.BindInterfacesAndSelfTo<OrderedTutorialsRegister>().FromInstance(*_tutorialsRegister);
        // The container did not create this object, so its injection has to be requested
        // separately.
        container.QueueForInject(*_tutorialsRegister);
    }
    container.BindInterfacesAndSelfTo<TutorialPauseDisposable>().AsSingle();
    container.BindInterfacesAndSelfTo<LevelTutorialContext>().AsSingle();
    ContainerExtensions::BindCustomClass<TutorialCheats>(container);
}

void TutorialProfileInstaller::InstallBindings(Container& container) {
    CoreExtensions::BindProfileSection<StepsCompletedProfile>(container);
}

// Start reads this pointer, so the container must still exist by then.
void UiTutorialInstaller::InstallBindings(Container& container) { _container = &container; }

void UiTutorialInstaller::Start() {
    if (!_linearTutorial) return;
    // A container that was never set and one without a parent end alike: the error is logged and
    // the tutorial stays without its services.
    Container* parent = _container ? _container->Parent() : nullptr;
    if (!parent) {
        Log::Error("UiTutorialInstaller has no parent container to inject '" + _linearTutorial->Name() + "' from", this);
        return;
    }
    InjectGameObject(*parent, _linearTutorial->GetGameObject());
}

}  // namespace landrix
