#pragma once

#include "core/Core/App/Services/Service.h"

namespace landrix {

class SystemView;

// Ready once the animated splash is on screen and the static logo's hide has started, so services
// that show prompts can wait for the splash by requiring this one.
class StaticLogoHider : public Service {
public:
    LANDRIX_BASE(Service);

    void Construct(SystemView& systemView) { _systemView = &systemView; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

protected:
    Task<> InitializeAsync() override;

private:
    SystemView* _systemView = nullptr;
};

}  // namespace landrix
