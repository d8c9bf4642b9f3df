#pragma once

#include "core/Core/UI/Loaders/PanelOptions.h"
#include "engine/assets/CatalogRef.h"
#include "engine/di/MonoInstaller.h"

namespace landrix {

class LinearTutorial;
class OrderedTutorialsRegister;

// What every module that runs tutorials binds: the registers, its iterator, the tutorial screen's
// loader and what hides that screen when the module ends.
class TutorialCommonInstaller final : public MonoInstaller {
public:
    static constexpr const char* TutorialScreenKey = "Tutorial/TutorialScreen";

    PanelParentType _tutorialScreenRoot = PanelParentType::Overlay;
    CatalogRef _tutorialScreen{TutorialScreenKey};

    void InstallBindings(Container& container) override;
};

// The level's own: the figure hints, the pause the steps hold, the scene's ordered tutorials, the
// first level's tutorial context and the debug menu's tutorial section.
class TutorialCoreInstaller final : public MonoInstaller {
public:
    OrderedTutorialsRegister* _tutorialsRegister = nullptr;

    void InstallBindings(Container& container) override;
};

// The progress of every tutorial, in the application's root container.
class TutorialProfileInstaller final : public MonoInstaller {
public:
    void InstallBindings(Container& container) override;
};

// For a tutorial that lives inside a panel: the panel's own container does not know the module's
// services, so once started this injects the tutorial object and its descendants from the
// container above. It binds nothing.
class UiTutorialInstaller final : public MonoInstaller {
public:
    LinearTutorial* _linearTutorial = nullptr;

    void InstallBindings(Container& container) override;

protected:
    void Start() override;

private:
    Container* _container = nullptr;
};

}  // namespace landrix
