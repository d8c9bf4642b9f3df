/*
 * Gives the menu a ready map: Factory::Create instantiates the template, injects its components
 * and registers its tutorial, after which LookZone and Levels hand out its parts. Construct must
 * have set the container before Create is called.
 */
#include "Scripts/MainMenu/Map/MapView.h"

#include <stdexcept>

#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "Scripts/MainMenu/Map/LevelArea.h"
#include "Scripts/MainMenu/Map/ThrowIPointerClickHandlerByRaycastFromCamera.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace landrix {

CameraLookZone& MapView::LookZone() const {
    CameraLookZone* zone = _lookZone.Get();
    if (!zone) throw std::logic_error("The map " + GetGameObject().Name() + " has no look zone");
    return *zone;
}

std::vector<LevelArea*> MapView::Levels() const {
    std::vector<LevelArea*> levels;
    levels.reserve(_levels.size());
    // A marker whose Ref gives null stays in the list as null, which keeps positions equal to
    // level indices. Callers have to check the entries.
    for (const auto& level : _levels) levels.push_back(level.Get());
    return levels;
}

MapView& MapView::Factory::Create(const Prefab& mapTemplate) {
    GameObject& instance = mapTemplate.Instantiate();
    InjectGameObject(*_diContainer, instance);
    auto* map = instance.GetComponent<MapView>();
    if (!map) {
        // The instance already exists by now, so it is destroyed before the throw rather than left
        // behind.
        Object::Destroy(&instance);
        throw std::logic_error("The map template " + mapTemplate.Name() + " has no MapView");
    }
    // It may sit outside the map's own objects.
    if (auto* thrower = map->_throwerPointerClickHandlerByRaycast.Get()) _diContainer->Inject(*thrower);
    // Comes after the injection, so the map's components have their dependencies when the tutorial
    // registers.
    if (map->_linearTutorial) map->_linearTutorial->RegisterTutorial();
    return *map;
}

}  // namespace landrix
