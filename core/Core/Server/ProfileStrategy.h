#pragma once

#include <string>

#include "core/Core/Server/BaseStrategy.h"
#include "engine/reactive/Subject.h"

namespace landrix {

// The game-state requests: the upload of the game-state document to the backend's game-state
// service, and its download.
class ProfileStrategy final : public BaseStrategy {
public:
    explicit ProfileStrategy(const StrategyContext& context);

    std::string EndPoint() const override { return "state/"; }
    void TokenRefreshed() override;

    // PUT; a 401 is repeated after the shared refresh, any other refusal drops the upload.
    // Faults on a transport error.
    Task<> SendProfileToServer(std::string data);
    // GET; a 2xx body is emitted on ProfileUpdatedFromServer, anything else is dropped.
    Task<> GetProfileFromServer();
    Observable<std::string> ProfileUpdatedFromServer() const { return _profileUpdatedFromServer.AsObservable(); }

private:
    HttpClient _client;
    Subject<std::string> _profileUpdatedFromServer;
};

}  // namespace landrix
