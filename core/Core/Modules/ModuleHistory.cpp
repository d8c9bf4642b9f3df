/*
 * Keeps a short run of loading times for each scene and averages them on request, so the figure
 * follows recent loads and not the whole session.
 */
#include "core/Core/Modules/ModuleHistory.h"

#include <algorithm>
#include <numeric>

namespace landrix {

void ModuleHistory::ReportLoadingTime(const std::string& scene, float elapsed) {
    auto it = std::find_if(_loadTimeHistory.begin(), _loadTimeHistory.end(),
                           [&](const auto& entry) { return entry.first == scene; });
    // Appending keeps the first-load order. The iterator is taken from insert because growing the
    // vector may invalidate the old one.
    if (it == _loadTimeHistory.end()) it = _loadTimeHistory.insert(_loadTimeHistory.end(), {scene, {}});
    // With 1, 2, 3 and 4 stored, reporting 5 drops the 1 and the mean becomes 3.5.
    it->second.push_back(elapsed);
    while (it->second.size() > MaxLoadTimes) it->second.pop_front();
}

float ModuleHistory::GetAverageLoadingTime(std::string_view sceneName) const {
    auto it = std::find_if(_loadTimeHistory.begin(), _loadTimeHistory.end(),
                           [&](const auto& entry) { return entry.first == sceneName; });
    return it == _loadTimeHistory.end() ? 0.0f : Average(it->second);
}

std::vector<std::pair<std::string, float>> ModuleHistory::GetAverageLoadingTime() const {
    std::vector<std::pair<std::string, float>> averages;
    averages.reserve(_loadTimeHistory.size());
    for (const auto& [scene, times] : _loadTimeHistory) averages.emplace_back(scene, Average(times));
    return averages;
}

float ModuleHistory::Average(const std::deque<float>& times) {
    // Guards the division below against a zero count.
    if (times.empty()) return 0.0f;
    return std::accumulate(times.begin(), times.end(), 0.0f) / static_cast<float>(times.size());
}

}  // namespace landrix
