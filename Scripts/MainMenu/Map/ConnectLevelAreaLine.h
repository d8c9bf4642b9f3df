#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CommonProfile;
class LineRenderer;
class MapView;

// The path over the map through every passed level and the current one, drawn once when the map
// starts.
class ConnectLevelAreaLine final : public Component {
public:
    Ref<LineRenderer> _lineRenderer;
    Ref<MapView> _mapView;

    void Construct(CommonProfile& commonProfile) { _commonProfile = &commonProfile; }

protected:
    void Start() override;

private:
    CommonProfile* _commonProfile = nullptr;
};

}  // namespace landrix
