#pragma once

#include <cstdint>

#include "core/Core/App/Audio/Settings/AudioState.h"
#include "core/Core/Server/ICommandHandler.h"
#include "core/Core/Server/IProfileServerDataModel.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

class CommonProfile;

// The game-state document: the music and sound states, the two advertising counters and the
// passed-levels count of the common profile, e.g.
// {"Music":0,"Sounds":1,"RewardedVideoCounter":4,"InterVideoCounter":9,"LevelPassedCount":12}.
// It also executes the support command "SET_STATE", whose message is such a document.
//
// Values from the backend are checked before they reach the profile: a state outside the audio
// states or a negative count is refused as a value that does not fit.
class BaseProfileServerDataModel : public IProfileServerDataModel, public ICommandHandler {
public:
    LANDRIX_INTERFACES(IProfileServerDataModel, ICommandHandler);

    void Construct(CommonProfile& commonProfile) { _profile = &commonProfile; }

    void PrepareInfoForSend() override;
    void ParseInfoAfterReceive(std::string_view json) override;
    std::string Serialize() const override;
    // Applies every "SET_STATE" command in order, the global ones first (so the last one wins).
    Task<ExecutedCommandIds> ApplyCommand(const AdminCommandsWrapper& commands) override;

protected:
    BaseProfileServerDataModel() = default;

private:
    struct GameState {
        AudioState Music = AudioState::Enabled;
        AudioState Sounds = AudioState::Enabled;
        std::int32_t RewardedVideoCounter = 0;
        std::int32_t InterVideoCounter = 0;
        std::int32_t LevelPassedCount = 0;
    };

    bool ApplySetState(const CommandModel& command);

    CommonProfile* _profile = nullptr;
    GameState _state;
};

}  // namespace landrix
