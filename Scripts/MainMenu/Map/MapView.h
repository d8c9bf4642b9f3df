#pragma once

#include <vector>

#include "engine/di/ClassDeclaration.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CameraLookZone;
class Container;
class LevelArea;
class Prefab;
class ThrowIPointerClickHandlerByRaycastFromCamera;

// The island map the menu shows: one marker per level in level order, the zone the camera may
// look at and the click forwarder that turns taps on the screen into taps on markers.
class LinearTutorial;

class MapView final : public Component {
public:
    Ref<CameraLookZone> _lookZone;
    Ref<ThrowIPointerClickHandlerByRaycastFromCamera> _throwerPointerClickHandlerByRaycast;
    std::vector<Ref<LevelArea>> _levels;
    // The map's tutorial, registered when the map is made.
    LinearTutorial* _linearTutorial = nullptr;

    CameraLookZone& LookZone() const;
    // The markers; index = level index.
    std::vector<LevelArea*> Levels() const;

    // Makes map instances in the module's container, so their components are injected.
    class Factory {
    public:
        void Construct(Container& container) { _diContainer = &container; }
        MapView& Create(const Prefab& mapTemplate);

    private:
        Container* _diContainer = nullptr;
    };
};

}  // namespace landrix
