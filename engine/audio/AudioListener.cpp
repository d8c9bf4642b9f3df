/*
 * Keeps the process-wide sound state in one function-local static: the installed output, the pause
 * flag and the list of sounding one-shots. Sources fetch the output here and report one-shots as
 * they start and end. The list holds raw source pointers, which stay valid because a source
 * removes itself on destruction.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace landrix {

namespace {

struct ListenerState {
    NullAudioOutput null;
    IAudioOutput* output = &null;
    bool paused = false;
    std::size_t budget = AudioListener::DefaultOneShotBudget;
    // Every one-shot being heard, oldest first.
    std::vector<std::pair<AudioSource*, std::uint64_t>> oneShots;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

}  // namespace

IAudioOutput& AudioListener::Output() {
    return *State().output;
}

IAudioOutput* AudioListener::SetOutput(IAudioOutput* output) {
    auto& state = State();
    // The built-in null output is reported as null, so handing the result back to SetOutput
    // restores it.
    auto* previous = state.output == &state.null ? nullptr : state.output;
    state.output = output ? output : &state.null;
    // The pause may have been set before this output was installed.
    state.output->SetAllPaused(state.paused);
    return previous;
}

bool AudioListener::Pause() {
    return State().paused;
}

void AudioListener::SetPause(bool paused) {
    auto& state = State();
    state.paused = paused;
    state.output->SetAllPaused(paused);
}

std::size_t AudioListener::OneShotBudget() {
    return State().budget;
}

void AudioListener::SetOneShotBudget(std::size_t budget) {
    State().budget = std::max<std::size_t>(budget, 1);
}

AudioConfiguration AudioListener::Configuration() {
    return AudioConfiguration{State().budget};
}

void AudioListener::Reset(const AudioConfiguration& configuration) {
    SetOneShotBudget(configuration.OneShotBudget);
}

void AudioListener::AddOneShot(AudioSource& source, std::uint64_t shot) {
    auto& shots = State().oneShots;
    // The entry is erased here because EndOneShot does not touch this list. With 24 sounding and
    // the budget lowered to 10, the next start ends 15; the budget is at least 1, so the loop
    // ends.
    while (shots.size() >= State().budget) {
        auto [owner, oldest] = shots.front();
        shots.erase(shots.begin());
        owner->EndOneShot(oldest);
    }
    shots.emplace_back(&source, shot);
}

void AudioListener::RemoveOneShot(std::uint64_t shot) {
    std::erase_if(State().oneShots, [shot](const auto& entry) { return entry.second == shot; });
}

void AudioListener::RemoveSource(const AudioSource& source) {
    std::erase_if(State().oneShots, [&source](const auto& entry) { return entry.first == &source; });
}

}  // namespace landrix
