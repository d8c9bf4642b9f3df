#pragma once

#include <string>

#include "core/Core/Server/IServerProfileHelper.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"

namespace landrix {

class IProfileServerDataModel;
class ServerService;

// Uploads the game state after every save of all profile sections, and writes a game state the
// backend sent into the profile.
class ServerProfileHelper final : public IServerProfileHelper, public IInitializable, public IDisposable {
public:
    LANDRIX_INTERFACES(IServerProfileHelper, IInitializable, IDisposable);

    void Construct(IProfileServerDataModel& serverDataModel, ServerService& serverService);

    void Initialize() override;
    void Dispose() override;

    // Waits until the backend start-up has ended, then takes the profile's values of that moment
    // and hands them to the server service; each call is an upload of its own.
    Task<> SendProfilesToServer() override;
    // A game state that is not one is logged and changes nothing.
    void ParseProfileFromServer(const std::string& text);
    // After a downloaded game state has been written into the profile.
    Observable<Unit> ProfileUpdated() const { return _profileUpdated.AsObservable(); }

private:
    IProfileServerDataModel* _model = nullptr;
    ServerService* _server = nullptr;
    Subject<Unit> _profileUpdated;
    Subscription _serverUpdates;
};

}  // namespace landrix
