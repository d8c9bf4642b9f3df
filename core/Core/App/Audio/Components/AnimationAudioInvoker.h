#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Audio/Helpers/RandomAudioInvoker.h"
#include "engine/scene/Component.h"

namespace landrix {

class AudioService;

// Lets animation events play weighted random sounds from named groups. Each model adds one sound
// to the group of its Key; groups are built, in model order, when the service is injected, and a
// model with PlayOnStart plays its group there with the sounds added so far.
class AnimationAudioInvoker final : public Component {
public:
    struct AudioModel {
        bool PlayOnStart = false;
        // The group name animation events use.
        std::string Key;
        std::string SoundKey;
        bool FromBeginning = true;
        bool SingleMode = false;
        int Weight = 1;
    };

    std::vector<AudioModel> AudioModels;

    void Construct(AudioService& audioService);
    // For animation events; a name of no group does nothing.
    void InvokeAudio(const std::string& audioName);
    void StopAudio(const std::string& audioName);

protected:
    void OnDestroy() override;

private:
    std::map<std::string, std::unique_ptr<RandomAudioInvoker>> _audioInvokers;
};

}  // namespace landrix
