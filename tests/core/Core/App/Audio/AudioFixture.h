#pragma once

// The audio service over the engine's headless sources, on a manual clock of 0.1 s frames: clips
// are WAV files written to a temporary folder, the configuration is JSON built by the test, and
// the player's switches are a fake profile. A source's playhead is the fake backend: it moves
// with the frame clock and a clip ends when its length has played.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/App/Audio/AudioServiceSource.h"
#include "core/Core/CoreTypes.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix::testing {

class FakeAudioProfile final : public IAudioStatesProfile {
public:
    ReactiveProperty<AudioState> Music{AudioState::Enabled};
    ReactiveProperty<AudioState> Sounds{AudioState::Enabled};
    ReactiveProperty<AudioState>& MusicState() override { return Music; }
    ReactiveProperty<AudioState>& SoundsState() override { return Sounds; }
};

// One sound entry of a test category.
struct TestSound {
    std::string name;
    float seconds = 0.5f;  // 0: no clip
    bool oneShot = false;
    float volume = 0.0f;
    float fadeIn = -1.0f;
    float fadeOut = -1.0f;
};

// One category; the defaults are a Sound category without fades or limits.
struct TestCategory {
    std::string name;
    std::vector<TestSound> sounds;
    std::string type = "Sound";
    bool loop = false;
    bool singleMode = false;
    int initialPool = 0;
    int maxPool = 0;
    bool stopOnFocusLost = true;
    float volume = 1.0f;
    float fadeIn = -1.0f;
    float fadeOut = -1.0f;
};

class AudioFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }

    TempDir data;
    Application application{ApplicationSettings{.DataDirectory = data.Path()}};
    ManualLoop loop{0.1};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    AssetCatalog catalog{{data.Path()}};
    LogCapture log;
    FakeAudioProfile profile;
    std::unique_ptr<AudioConfig> config;
    AudioService service;

    AudioFixture();
    ~AudioFixture() override;

    // Writes the clips and the configuration, then starts the service.
    void Start(const std::vector<TestCategory>& categories);
    // The same over configuration JSON as it stands.
    void StartWith(const nlohmann::json& configuration);
    static nlohmann::json Configuration(const std::vector<TestCategory>& categories);

    // Starts a play, runs no frame.
    Task<AudioService::Descriptor> Play(const std::string& key, bool fromBeginning = true) {
        return service.PlaySound(key, std::make_shared<CancellationTokenSource>(), fromBeginning);
    }
    // Plays and runs frames until the play has answered.
    AudioService::Descriptor PlayNow(const std::string& key, bool fromBeginning = true);
    void Frames(int count) { loop.Frames(count); }

    AudioServiceSource* SourceOf(const std::string& key) const {
        auto live = service.LiveDescriptor(key);
        return live ? live->Source() : nullptr;
    }
    // -1 and NaN when the key has no live sound.
    ClipStateKeys StateOf(const std::string& key) const {
        auto* source = SourceOf(key);
        return source ? source->ClipState().Value() : static_cast<ClipStateKeys>(-1);
    }
    float VolumeOf(const std::string& key) const {
        auto* source = SourceOf(key);
        return source ? source->Engine().Volume() : std::numeric_limits<float>::quiet_NaN();
    }
    bool Live(const std::string& key) const { return service.LiveDescriptor(key) != nullptr; }
    std::vector<std::string> Errors() const;
};

}  // namespace landrix::testing
