/*
 * Builds mixer groups on first request and keeps them for the rest of the run, so equal names
 * share one group and its volume. Names match exactly, case included.
 */
#include "engine/audio/AudioMixer.h"

#include <map>
#include <string>

namespace landrix {

namespace {
// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>>& Groups() {
    static std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups;
    return groups;
}
}  // namespace

const std::shared_ptr<AudioMixerGroup>& AudioMixer::Master() {
    static const auto master = std::make_shared<AudioMixerGroup>("Master");
    return master;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(std::string_view name) {
    if (name.empty() || name == "Master") return Master();
    auto& groups = Groups();
    auto found = groups.find(name);
    if (found != groups.end()) return found->second;
    auto group = std::make_shared<AudioMixerGroup>(std::string(name), Master());
    groups.emplace(std::string(name), group);
    return group;
}

}  // namespace landrix
