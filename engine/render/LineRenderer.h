#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace landrix {

class MeshRenderer;

// A polyline through world points, drawn as a flat band of `Width` facing up (+y) and cut into
// short pieces so the painter's sort orders it among the solids around it. The band is the mesh
// of the object's MeshRenderer (added when missing), rebuilt whenever the points, the width or
// the colour change; the object's own placement does not move the points.
class LineRenderer final : public Component {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return _positions.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, Vec3 position);
    void SetPositions(std::vector<Vec3> positions);

    float Width() const { return _width; }
    void SetWidth(float width);
    void SetLineColor(Color32 color);

private:
    void Rebuild();
    MeshRenderer& Band();

    std::vector<Vec3> _positions;
    float _width = 0.2f;
    Color32 _color{255, 255, 255, 255};
};

}  // namespace landrix
