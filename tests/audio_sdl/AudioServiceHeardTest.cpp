/*
 * Plays shipped sounds through AudioService and checks the samples that reach a file instead of a
 * sound card. The fixture loads the real audio config, makes the disk output the listener's
 * output, and brings the service to Ready before each test. A test plays a key, waits for the
 * mixer to fall silent and then reads the recording, which closes the device, so reading comes
 * last.
 */
#include <gtest/gtest.h>

#include "DiskAudio.h"
#include "Scripts/CoreIntegration/Audio/GameSoundTypes.h"
#include "Scripts/CoreIntegration/Audio/TilesSounds.h"
#include "Scripts/CoreIntegration/Audio/UiSounds.h"
#include "core/Core/App/Audio/AudioService.h"
#include "core/Core/CoreTypes.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipImporters.h"
#include "engine/audio/AudioListener.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Stands in for the player's audio settings; both categories start enabled, and a test changes one
// through the public property.
class Switches final : public IAudioStatesProfile {
public:
    ReactiveProperty<AudioState> music{AudioState::Enabled};
    ReactiveProperty<AudioState> sounds{AudioState::Enabled};
    ReactiveProperty<AudioState>& MusicState() override { return music; }
    ReactiveProperty<AudioState>& SoundsState() override { return sounds; }
};

// The shipped sounds played through the audio service into SDL's disk driver.
class AudioServiceHeardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
        RegisterGameSoundTypes();
    }

    testing::TempDir data;
    Application application{ApplicationSettings{.DataDirectory = data.Path()}};
    testing::ManualLoop loop;
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    // The importers have to be in the catalog before the config is loaded from it, so both happen
    // in one initializer, after the catalog member.
    std::unique_ptr<AudioConfig> config = [this] {
        AddAudioClipImporters(catalog);
        return AudioConfig::Load(catalog);
    }();
    // Opened last: the disk driver writes from the moment the device opens, so the recording
    // stays short.
    testing::DiskAudio disk;
    // Keeps the output that was set before, so the destructor can put it back for later tests.
    IAudioOutput* previous = AudioListener::SetOutput(&disk.Output());
    Switches switches;
    AudioService service;

    void SetUp() override {
        service.Construct(config.get(), &switches);
        service.CollectDependencies({&service});
        service.Load().Forget();
        loop.Frame();
        ASSERT_EQ(service.State(), ServiceState::Ready);
    }
    // This body runs before the members are destroyed, so the service is disposed of and the
    // listener detached while the disk output object still exists.
    ~AudioServiceHeardTest() override {
        service.Dispose();
        AudioListener::SetOutput(previous);
    }
};

TEST_F(AudioServiceHeardTest, APlayedKeyIsHeard) {
    ASSERT_NE(service.PlaySound(TilesSounds::DropEnd, true).GetResult(), nullptr);
    ASSERT_TRUE(disk.WaitUntilSilent());
    const auto heard = disk.Recorded();
    // Peak shows that something was audible; the span asks for more than 2205 samples, 50 ms at
    // 44.1 kHz, so a mere click does not pass.
    EXPECT_GT(testing::Peak(heard), 0.1f);
    EXPECT_GT(testing::SoundingSpan(heard), 44100u / 20) << "the clip is a sixth of a second long";
}

TEST_F(AudioServiceHeardTest, AMutedCategoryIsSilent) {
    // Muting does not refuse the sound: PlaySound still returns a result, and only the recording
    // shows the silence.
    switches.sounds.SetValue(AudioState::Muted);
    ASSERT_NE(service.PlaySound(UiSounds::Success, true).GetResult(), nullptr);
    ASSERT_TRUE(disk.WaitUntilSilent());
    EXPECT_EQ(testing::Peak(disk.Recorded()), 0.0f);
}

TEST_F(AudioServiceHeardTest, AfterUnmutingTheCategoryIsHeardAgain) {
    switches.sounds.SetValue(AudioState::Muted);
    ASSERT_NE(service.PlaySound(UiSounds::Fail, true).GetResult(), nullptr);
    ASSERT_TRUE(disk.WaitUntilSilent());
    switches.sounds.SetValue(AudioState::Enabled);
    ASSERT_NE(service.PlaySound(UiSounds::Fail, true).GetResult(), nullptr);
    ASSERT_TRUE(disk.WaitUntilSilent());
    // One recording covers both plays, as it cannot be read in between without closing the device.
    EXPECT_GT(testing::Peak(disk.Recorded()), 0.1f);
}

}  // namespace
}  // namespace landrix
