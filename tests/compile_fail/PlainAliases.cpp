// The plain aliases are not declarations the container trusts: they would not be checked.
#include "engine/di/Container.h"

namespace landrix {

struct IStackCase {
    virtual ~IStackCase() = default;
};
class StackCase : public IStackCase {
public:
    using Interfaces = TypeList<IStackCase>;
};

void Install(Container& container) { container.BindInterfacesAndSelfTo<StackCase>(); }

}  // namespace landrix
