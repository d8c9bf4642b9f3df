/*
 * Connects the game-state model with the server service in both directions: it serializes the
 * model for upload and feeds downloaded text back into it. Construct has to come before
 * Initialize, which subscribes through the stored service.
 */
#include "core/Core/Server/ServerProfileHelper.h"

#include <stdexcept>

#include "core/Core/Server/IProfileServerDataModel.h"
#include "core/Core/Server/ServerService.h"
#include "engine/app/Log.h"

namespace landrix {

void ServerProfileHelper::Construct(IProfileServerDataModel& serverDataModel, ServerService& serverService) {
    _model = &serverDataModel;
    _server = &serverService;
}

void ServerProfileHelper::Initialize() {
    _serverUpdates =
        _server->ProfileUpdatedFromServer().Subscribe([this](const std::string& text) { ParseProfileFromServer(text); });
}

// The subscription captures this, so it must end before the helper is destroyed.
void ServerProfileHelper::Dispose() { _serverUpdates.Dispose(); }

Task<> ServerProfileHelper::SendProfilesToServer() {
    co_await _server->LoadAwaiter();
    // Prepared after the wait and right before serializing, so the upload holds the state as it is
    // once loading has finished.
    _model->PrepareInfoForSend();
    _server->SendProfileToServer(_model->Serialize()).Forget();
}

void ServerProfileHelper::ParseProfileFromServer(const std::string& text) {
    try {
        _model->ParseInfoAfterReceive(text);
    } catch (const std::runtime_error& error) {
        Log::Error(std::string("Game state from the backend not applied: ") + error.what());
        // Skips the notification, so listeners do not hear of a state that was not applied.
        return;
    }
    _profileUpdated.OnNext(Unit{});
}

}  // namespace landrix
