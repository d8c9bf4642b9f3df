// A service two levels below Service that declares no base of its own would be bound without its
// parent class.
#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

class AnalyticsDriverCase : public Service {
public:
    LANDRIX_BASE(Service);
};
class ForgetfulDriver : public AnalyticsDriverCase {};

void Install(Container& container) { CoreExtensions::BindService<ForgetfulDriver>(container); }

}  // namespace landrix
