#pragma once

#include <memory>
#include <string>

#include "Scripts/CoreGame/CoreIntegration/ILevelTutorialContext.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Container;
struct LevelsConfig;

// Makes the tutorial context template the level list names, injected from the level's container,
// and queues the tutorials of its registers. A revive begins the game cycle again; the context
// made at the start still lives then, so its tutorials are not queued a second time.
class LevelTutorialContext final : public ILevelTutorialContext {
public:
    LANDRIX_INTERFACES(ILevelTutorialContext);

    void Construct(Container& container, const LevelsConfig& levelsConfig);
    void Instantiate() override;

    GameObject* Instance() const { return _instance.Get(); }

private:
    Container* _container = nullptr;
    std::string _templateKey;
    AssetHandle<Prefab> _template;
    Ref<GameObject> _instance;
};

}  // namespace landrix
