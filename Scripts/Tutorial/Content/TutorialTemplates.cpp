/*
 * Registers the two tutorial prefabs by key. The catalog receives a factory for each rather than a
 * finished prefab; the prefab in turn takes its key as its name and the function that fills a root
 * object.
 */
#include "Scripts/Tutorial/Content/TutorialTemplates.h"

#include <memory>

#include "Scripts/Tutorial/Content/FirstLevelTutorial.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"
#include "Scripts/Tutorial/UI/TutorialScreenTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Prefab.h"

namespace landrix {

void RegisterTutorialTemplates(AssetCatalog& catalog) {
    catalog.Register<Prefab>(TutorialCommonInstaller::TutorialScreenKey, [] {
        return std::make_shared<Prefab>(TutorialCommonInstaller::TutorialScreenKey, BuildTutorialScreen);
    });
    catalog.Register<Prefab>(FirstLevelTutorial::ContextKey, [] {
        return std::make_shared<Prefab>(FirstLevelTutorial::ContextKey, FirstLevelTutorial::BuildContext);
    });
}

}  // namespace landrix
