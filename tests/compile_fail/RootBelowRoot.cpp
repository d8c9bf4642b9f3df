// A subclass of a class with declared interfaces that declares its own list drops its parent's.
#include "engine/di/Container.h"

namespace landrix {

struct IHistoryCase {
    virtual ~IHistoryCase() = default;
};
struct IExtraCase {
    virtual ~IExtraCase() = default;
};
class HistoryCase : public IHistoryCase {
public:
    LANDRIX_INTERFACES(IHistoryCase);
};
class ExtendedHistory : public HistoryCase, public IExtraCase {
public:
    LANDRIX_INTERFACES(IExtraCase);
};

void Install(Container& container) { container.BindInterfacesTo<ExtendedHistory>(); }

}  // namespace landrix
