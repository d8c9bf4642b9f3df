// The figures of the shipped campaign, per level: how often the search, greedy and random players
// win it over a run of seeds (taking the revives the level allows, with burning off), how many
// figures they have to spare when they win, and how they lose. Prints the table that
// docs/board-content.md shows. Not run by CI; usage:
//   campaign_figures [seeds (200)] [first level] [last level] [assets folder (the shipped ones)]

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "simulation/LevelRun.h"

using namespace landrix;
using simulation::LevelRun;
using simulation::Outcome;
using simulation::Player;

namespace {

struct Tally {
    int wins = 0;
    int spare = 0;
    int revived = 0;
    std::map<Outcome, int> losses;
    int faults = 0;
};

Tally Play(const CoreGameContent& content, int level, Player player, int seeds) {
    Tally tally;
    for (int k = 0; k < seeds; ++k) {
        LevelRun run(content, level, 1000u + static_cast<unsigned>(k) * 7u);
        const auto result = run.Play(player, true);
        tally.faults += !result.problems.empty();
        tally.revived += result.revivesTaken > 0;
        if (result.outcome == Outcome::Won) {
            ++tally.wins;
            tally.spare += result.figuresLeft;
        } else {
            ++tally.losses[result.outcome];
        }
    }
    return tally;
}

std::string Percent(int count, int seeds) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * count / seeds);
    return text;
}

std::string Mean(int total, int count) {
    if (count == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(total) / count);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
    Log::SetStderrEnabled(false);
    AssetCatalog catalog({argc > 4 ? argv[4] : LANDRIX_SOURCE_ASSETS_DIR});
    std::vector<std::string> errors;
    const auto content = CoreGameContentReader::Load(catalog, errors);
    if (!errors.empty()) {
        for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int levels = static_cast<int>(content.Levels.Levels.size());
    const int first = argc > 2 ? std::atoi(argv[2]) : 0;
    const int last = argc > 3 ? std::atoi(argv[3]) : levels - 1;
    std::printf("| level | search wins | greedy wins | random wins | spare figures (search / greedy) | search losses |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int level = first; level <= last && level < levels; ++level) {
        const auto search = Play(content, level, Player::Search, seeds);
        const auto greedy = Play(content, level, Player::Greedy, seeds);
        const auto random = Play(content, level, Player::Random, seeds);
        std::string losses;
        for (const auto& [outcome, count] : search.losses) {
            losses += (losses.empty() ? "" : ", ") + std::to_string(count) + " " + simulation::ToString(outcome);
        }
        std::printf("| %d | %s | %s | %s | %s / %s | %s |\n", level, Percent(search.wins, seeds).c_str(),
                    Percent(greedy.wins, seeds).c_str(), Percent(random.wins, seeds).c_str(),
                    Mean(search.spare, search.wins).c_str(), Mean(greedy.spare, greedy.wins).c_str(),
                    losses.empty() ? "none" : losses.c_str());
        if (search.faults + greedy.faults + random.faults > 0) {
            std::fprintf(stderr, "level %d: %d run(s) with faults\n", level, search.faults + greedy.faults + random.faults);
        }
        std::fflush(stdout);
    }
    return 0;
}
