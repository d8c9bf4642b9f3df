// A base named with a plain alias does not count as declared.
#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

class AliasedSection : public ConfigSection {
public:
    using Base = ConfigSection;
};

void Install(Container& container) { CoreExtensions::BindConfigSection<AliasedSection>(container); }

}  // namespace landrix
