#pragma once

#include <cstddef>

#include "engine/audio/IAudioOutput.h"

namespace landrix {

class AudioSource;

// The output settings the engine can hand out and be given back.
struct AudioConfiguration {
    std::size_t OneShotBudget = 0;
};

// The one ear of the game: the output every source plays through, the application-wide pause,
// and the budget of one-shots heard at once. The null output is installed until a backend
// installs its own; a backend's output must outlive every source that played through it, so it
// installs itself before the scene starts and restores the previous one when it goes.
class AudioListener {
public:
    static IAudioOutput& Output();
    // Returns the output that was installed; null puts the null output back.
    static IAudioOutput* SetOutput(IAudioOutput* output);

    // While paused every source holds where it stands and nothing is heard.
    static bool Pause();
    static void SetPause(bool paused);

    // The most one-shots heard at once over all sources; starting one more ends the oldest.
    static std::size_t OneShotBudget();
    static void SetOneShotBudget(std::size_t budget);
    static constexpr std::size_t DefaultOneShotBudget = 24;

    static AudioConfiguration Configuration();
    // Re-initializes the output with a configuration read earlier.
    static void Reset(const AudioConfiguration& configuration);

private:
    friend class AudioSource;
    // Counts a new one-shot; when over budget, the oldest is ended through its source first.
    static void AddOneShot(AudioSource& source, std::uint64_t shot);
    static void RemoveOneShot(std::uint64_t shot);
    static void RemoveSource(const AudioSource& source);
};

}  // namespace landrix
