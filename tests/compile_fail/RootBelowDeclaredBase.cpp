// A subclass that declares its interfaces as a root class would drop its parent's.
#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

struct ITrackerCase {
    virtual ~ITrackerCase() = default;
};
struct IExtraCase {
    virtual ~IExtraCase() = default;
};
class TrackerCase : public Service, public ITrackerCase {
public:
    LANDRIX_BASE(Service, ITrackerCase);
};
class ExtendedTracker : public TrackerCase, public IExtraCase {
public:
    LANDRIX_INTERFACES(IExtraCase);
};

void Install(Container& container) { container.BindInterfacesTo<ExtendedTracker>(); }

}  // namespace landrix
