/*
 * Turns the template key from the level config into a live tutorial context: load, instantiate,
 * inject, then initialize the registers. Instantiate may be called repeatedly and acts only while
 * no instance is alive.
 */
#include "Scripts/Tutorial/Core/LevelTutorialContext.h"

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/OrderedTutorialsRegister.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"

namespace landrix {

void LevelTutorialContext::Construct(Container& container, const LevelsConfig& levelsConfig) {
    _container = &container;
    _templateKey = levelsConfig.TutorialContextPrefab;
}

void LevelTutorialContext::Instantiate() {
    if (_instance.Get() || _templateKey.empty()) return;
    try {
        _template = AssetCatalog::Main().LoadAsset<Prefab>(_templateKey);
    } catch (const std::exception& error) {
        // A failed load costs only the tutorial: the error is logged and does not reach the
        // caller.
        Log::Error("The level's tutorial context '" + _templateKey + "' can not be made: " + error.what());
        return;
    }
    GameObject& instance = _template.Result()->Instantiate();
    _instance = Ref<GameObject>(instance);
    InjectGameObject(*_container, instance);
    // Registers start after injection because a tutorial without its iterator returns from
    // RegisterTutorial unqueued.
    for (OrderedTutorialsRegister* tutorials : instance.GetComponentsInChildren<OrderedTutorialsRegister>()) {
        tutorials->Initialize();
    }
}

}  // namespace landrix
