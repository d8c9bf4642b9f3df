/*
 * Writes the test's clips as WAV files, builds the configuration JSON and brings the service up
 * over both. Start does all of this and ends in StartWith, which takes configuration JSON from any
 * source; PlayNow and Errors then work on the running service. The clip paths in Configuration and
 * the file paths in Start follow one pattern, category/name.wav, and have to change together.
 */
#include "AudioFixture.h"

#include <fstream>

#include "engine/audio/AudioClipImporters.h"
#include "engine/audio/WavFile.h"
#include "engine/json/Json.h"

namespace landrix::testing {

AudioFixture::AudioFixture() {
    AddAudioClipImporters(catalog);
}

AudioFixture::~AudioFixture() {
    // Runs before the members are destroyed, so the service shuts down while the profile and the
    // configuration it was given still exist.
    service.Dispose();
}

nlohmann::json AudioFixture::Configuration(const std::vector<TestCategory>& categories) {
    auto list = nlohmann::json::array();
    for (const auto& category : categories) {
        auto sounds = nlohmann::json::array();
        for (const auto& sound : category.sounds) {
            // A signed test volume is split in two: -0.3 becomes 0.3 with _isPositive false.
            // Without a length the sound gets an empty clip path, and Start writes no file for it.
            sounds.push_back({{"_name", sound.name},
                              {"_provider",
                               {{"_volume", sound.volume < 0 ? -sound.volume : sound.volume},
                                {"_isPositive", sound.volume >= 0},
                                {"_fadeInTime", sound.fadeIn},
                                {"_fadeOutTime", sound.fadeOut}}},
                              {"_sound", sound.seconds > 0 ? category.name + "/" + sound.name + ".wav" : ""},
                              {"_playOneShot", sound.oneShot}});
        }
        list.push_back({{"_categoryName", category.name},
                        {"_soundType", category.type},
                        {"_singleMode", category.singleMode},
                        {"_initialPoolSize", category.initialPool},
                        {"_maxPoolSize", category.maxPool},
                        {"_stopOnFocusLost", category.stopOnFocusLost},
                        {"_defaultProvider",
                         {{"_loop", category.loop},
                          {"_volume", category.volume},
                          {"_fadeInTime", category.fadeIn},
                          {"_fadeOutTime", category.fadeOut}}},
                        {"_soundPropertyContainers", sounds}});
    }
    return {{"_categories", list}};
}

void AudioFixture::Start(const std::vector<TestCategory>& categories) {
    for (const auto& category : categories) {
        for (const auto& sound : category.sounds) {
            if (sound.seconds <= 0) continue;
            // At 8000 frames per second, 0.5 s gives 4000 frames.
            const int frames = static_cast<int>(sound.seconds * 8000.0f);
            auto clip = AudioClip::Create(sound.name, frames, 1, 8000);
            std::filesystem::create_directories(data.Path() / category.name);
            const auto bytes = WavFile::Write(*clip);
            std::ofstream(data.Path() / category.name / (sound.name + ".wav"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    StartWith(Configuration(categories));
}

void AudioFixture::StartWith(const nlohmann::json& configuration) {
    catalog.AddText("Audio/AudioConfig.json", configuration.dump());
    config = AudioConfig::Load(catalog);
    service.Construct(config.get(), &profile);
    service.IgnoreDependencies({});
    service.CollectDependencies({&service});
    auto load = service.Load();
    // The limit turns a load that hangs into a failed check instead of an endless loop.
    for (int frame = 0; frame < 5 && !load.IsCompleted(); ++frame) loop.Frame();
    ASSERT_TRUE(load.IsCompleted());
}

AudioService::Descriptor AudioFixture::PlayNow(const std::string& key, bool fromBeginning) {
    auto play = Play(key, fromBeginning);
    // Waits up to 50 frames, or 5 s; a play still open then is reported and gives null, as its
    // result is not asked for.
    for (int frame = 0; frame < 50 && !play.IsCompleted(); ++frame) loop.Frame();
    EXPECT_TRUE(play.IsCompleted()) << key;
    return play.IsCompleted() ? play.GetResult() : nullptr;
}

std::vector<std::string> AudioFixture::Errors() const {
    std::vector<std::string> found;
    for (const auto& entry : log.Entries())
        if (entry.Type == LogType::Error) found.push_back(entry.Message);
    return found;
}

}  // namespace landrix::testing
