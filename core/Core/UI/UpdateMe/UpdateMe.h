#pragma once

#include <string_view>

#include "core/Core/App/Services/Service.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"

namespace landrix {

class CommonConfig;
class SystemView;
class UpdateMePanel;

// Checks once, at start-up, whether this build is older than the configured minimal version and,
// if so, holds start-up on the update prompt, which is left only towards the store.
class UpdateMe : public Service {
public:
    LANDRIX_BASE(Service);

    void Construct(CommonConfig& commonConfig, SystemView& systemView, IPanelLoaderT<UpdateMePanel>& panelLoader);

    // False in a development build on the development environment, and when no minimal version is
    // configured; throws std::invalid_argument when a part of either version is not a number.
    bool IsNeedUpdate() const;
    // The same comparison of two version texts (parts split at every ".").
    static bool IsOlder(std::string_view version, std::string_view minimalVersion);

    std::string LogTag() const override { return "UpdateMe"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

protected:
    Task<> InitializeAsync() override;

private:
    CommonConfig* _commonConfig = nullptr;
    SystemView* _systemView = nullptr;
    IPanelLoaderT<UpdateMePanel>* _panelLoader = nullptr;
};

}  // namespace landrix
