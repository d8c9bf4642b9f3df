#pragma once

#include <string>
#include <thread>
#include <vector>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Diagnostic/IDebugEntry.h"
#include "core/Core/Modules/IModuleHistory.h"
#include "core/Core/Network/NetworkService.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class VersionPanel;

// The debug menu's first section: the target frame rate, network emulation, the shake switch, the
// input locks, module loading times, the logs widget, profile reset, the version panel, the log
// console, the FPS and memory overlay's modules and test failures. Once the profiles are loaded it
// keeps the overlay's modules in step with the display states the common profile stores. Without a
// network service bound the network emulation shows greyed.
class DiagnosticEntry final : public IDebugEntry, public IInitializable {
public:
    LANDRIX_INTERFACES(IDebugEntry, IInitializable);

    DiagnosticEntry();

    void Construct(ProfileService& profileService, CommonProfile& profile, VersionPanel& versionPanel,
                   IModuleHistory& history, NetworkService* networkService);

    std::string Name() const override { return "Diagnostic"; }
    bool Foldable() const override { return false; }
    float SortingWeight() const override { return 0.0f; }
    // Close when a log button was pressed in this pass, else Nothing.
    DebugEntryResult Draw(Prefs& prefs) override;
    void Initialize() override;

private:
    Task<> StartUp();
    void DrawProfileScope();
    void DrawElseScope();
    static void DrawLogsScope(DebugEntryResult& result);
    void DrawOverlayScope();
    void DrawExceptionsScope();

    ProfileService* _profileService = nullptr;
    CommonProfile* _profile = nullptr;
    VersionPanel* _versionPanel = nullptr;
    IModuleHistory* _history = nullptr;
    NetworkService* _network = nullptr;
    std::vector<std::string> _content;
    Task<> _startUp;
    std::vector<Subscription> _overlaySubscriptions;
    // A thread's exception is reported from the thread; joined when the entry goes.
    std::vector<std::jthread> _threads;
};

}  // namespace landrix
