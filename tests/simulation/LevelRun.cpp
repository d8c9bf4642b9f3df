/*
 * Assembles the board, queue, goal and turn processing for one level and lets a scripted player
 * play it. Play asks Choose for a move and hands it to Place, but the result comes back through
 * the grid's landing event: OnFigureLanded resolves the turn and sets _outcome, which is what ends
 * the loop. Turns are tasks gathered in _turns, and Play runs frames at the end until they
 * complete. Disagreements and failures along the way go into _problems, so a run reports them
 * instead of stopping the program.
 */
#include "simulation/LevelRun.h"

#include <algorithm>
#include <unordered_set>

#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix::simulation {

// The switch has no default, so a compiler can warn about an enumerator left out; the final return
// serves only values outside the enum.
const char* ToString(Player player) {
    switch (player) {
        case Player::FirstFit: return "first fit";
        case Player::Random: return "random";
        case Player::Greedy: return "greedy";
        case Player::Search: return "search";
    }
    return "";
}

const char* ToString(Outcome outcome) {
    switch (outcome) {
        case Outcome::Playing: return "still playing";
        case Outcome::Won: return "won";
        case Outcome::NoFigureFits: return "no figure fits";
        case Outcome::NoFiguresLeft: return "no figures left";
    }
    return "";
}

// Each random source gets its own seed: for seed 7 they are 7, 8, 9 and 10. The player's draws
// therefore do not change which figures are dealt. A level index outside the content throws from
// at().
LevelRun::LevelRun(const CoreGameContent& content, int levelIndex, unsigned seed)
    : _content(content),
      _level(content.Levels.Levels.at(static_cast<std::size_t>(levelIndex))),
      _arguments(levelIndex, false),
      _size(_level.BoardSize, Vec3()),
      _meshRandom(seed),
      _queueRandom(seed + 1),
      _visualRandom(seed + 2),
      _playerRandom(seed + 3) {
    _scenes.CreateScene("Level");
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.GetTransform().SetPositionAndRotation(Vec3(0, 20, 0), Quaternion::Euler(90, 0, 0));
    cameraObject.AddComponent<Camera>().SetOrthographic(true);

    // In the level controller's order: the goal is observed before the board is resolved.
    _goal.Construct(_collector);
    _goal.Initialize(_level.Goal);
    // The queue is built on this provider, so the steps are set before SetupQueue; Revive keeps
    // the same order.
    _steps.SetSteps(_level.BoardStepsCollections);
    _landing = _grid.FigureLanded().Subscribe([this](const FigureLandResult& result) { OnFigureLanded(result); });
    _initializer.Initialize();
    _queue.Initialize(Vec3(0, 0, -6), Vec2Int(9, 2));
    _queue.SetupQueue();
    _field.Initialize();
    _revivesLeft = _level.ReviveAttemptsCount;
}

// Runs before any member is destroyed, so turns and queue work holding the token are cancelled
// while the objects they use still exist.
LevelRun::~LevelRun() {
    _lifetime.Cancel();
}

RunResult LevelRun::Play(Player player, bool takeRevives, int maxMoves) {
    _takeRevives = takeRevives;
    // Covers levels that are over before the first move. The goal is tested first, so a met goal
    // wins even on a board with no room.
    if (Won()) _outcome = Outcome::Won;
    if (_outcome == Outcome::Playing && !AnyTrayFigureFits()) _outcome = Outcome::NoFigureFits;
    // Reaching maxMoves leaves the outcome at Playing, which tells a run cut short from one that
    // ended.
    while (_outcome == Outcome::Playing && _drops < maxMoves) {
        const auto move = Choose(player);
        if (!move) {
            _problems.push_back("the fit test said a figure fits, but no place was found");
            break;
        }
        Place(*move);
    }
    // The limit of 1000 frames turns an animation that never completes into a reported problem
    // instead of a hang.
    for (int i = 0; i < 1000 && !AllTurnsDone(); ++i) _loop.Frame();
    if (!AllTurnsDone()) _problems.push_back("a turn's animations never end");
    for (const auto& turn : _turns) {
        if (turn.IsFaulted()) _problems.push_back("a turn failed");
    }
    return {_outcome, _drops, FiguresLeft(), _revivesTaken, _problems};
}

// Scans the cells with this class's own Fits, whereas AnyTrayFigureFits asks the game's checker.
// Comparing the two answers tests one against the other.
bool LevelRun::HasAnyMove() {
    return Choose(Player::FirstFit).has_value();
}

bool LevelRun::AnyTrayFigureFits() {
    for (auto* figure : _queue.ActiveQueueFigures()) {
        if (_checker.IsFigurePlacementPossible(*figure)) return true;
    }
    return false;
}

std::string LevelRun::Picture() const {
    std::string picture;
    const Vec2Int count = _grid.CellsCount();
    for (int y = 0; y < count.y; ++y) {
        picture += '\n';
        for (int x = 0; x < count.x; ++x) {
            const auto* block = _grid.GetBlockByIndex(x, y);
            picture += block ? landrix::ToString(block->ReliefType())[0] : '.';
        }
    }
    return picture + '\n';
}

bool LevelRun::AllTurnsDone() const {
    return std::all_of(_turns.begin(), _turns.end(), [](const Task<>& turn) { return turn.IsCompleted(); });
}

void LevelRun::OnFigureLanded(const FigureLandResult& result) {
    ++_drops;
    // The turn is not awaited, so the goal test below sees what ProcessField has credited by the
    // time it returns.
    _turns.push_back(_field.ProcessField(result, _lifetime.Token()));
    if (Won()) {
        _outcome = Outcome::Won;
        // Returning here keeps a winning landing from being turned into a loss by the fit test. It
        // also leaves the landed figure unremoved from the queue.
        return;
    }
    auto removal = _queue.RemoveFigure(*result.Figure);
    for (int i = 0; i < 1000 && !removal.IsCompleted(); ++i) _loop.Frame();
    // The revive comes before the count is read again, so a newly dealt queue goes on to the fit
    // test instead of ending the run.
    if (_queue.TotalFiguresLeftRx().Value() == 0 && _takeRevives && _revivesLeft > 0) Revive();
    if (_queue.TotalFiguresLeftRx().Value() >= 1) {
        if (!AnyTrayFigureFits()) _outcome = Outcome::NoFigureFits;
    } else {
        _outcome = Outcome::NoFiguresLeft;
    }
}

// The revive flow: the revive steps replace the level's and a new queue is dealt; the board and
// the progress stay.
void LevelRun::Revive() {
    --_revivesLeft;
    ++_revivesTaken;
    _steps.SetSteps(_level.ReviveSteps);
    _queue.SetupQueue();
}

bool LevelRun::Fits(const std::vector<Vec2Int>& cells) const {
    const Vec2Int count = _size.CellsCount();
    for (const auto cell : cells) {
        if (cell.x < 0 || cell.y < 0 || cell.x >= count.x || cell.y >= count.y) return false;
        if (_grid.GetBlockByIndex(cell)) return false;
    }
    return true;
}

// Gives zero for a resource the goal does not name, and a negative amount once more than enough is
// collected: a count of 10 with progress 12 gives -2.
Decimal LevelRun::Missing(ReliefType land) const {
    const ResourceType resource = ReliefTypeExtension::GetResourceType(land);
    for (const auto& goal : _level.Goal.ResourceToCollect) {
        if (goal.Type == resource) return Decimal(goal.Count) - _collector.GetResourceProgress(resource);
    }
    return Decimal();
}

// For a building, adds a point for each matching recipe of every needed block in reach of each
// figure cell, so a block reached from two cells counts twice. For land, a cell earns at most one
// point, however many landed buildings could take it.
int LevelRun::Score(const Figure& figure, const std::vector<Vec2Int>& cells) const {
    int score = 0;
    const ReliefType relief = figure.ReliefType();
    const auto needed = [&](ReliefType land) { return Missing(land) > Decimal(); };
    if (const auto* data = _content.Buildings.GetBuildingData(relief)) {
        for (const auto cell : cells) {
            // A set per cell keeps a block covered by more than one direction from being counted
            // twice for that cell.
            std::unordered_set<Vec2Int> reach;
            StackelGridAreaUtils::FillHighlightIndexesHorizontally(_size.CellsCount(), cell,
                                                                   data->AffectedRangeHorizontal, reach);
            StackelGridAreaUtils::FillHighlightIndexesVertically(_size.CellsCount(), cell, data->AffectedRangeVertical,
                                                                 reach);
            StackelGridAreaUtils::FillHighlightIndexesDiagonally(_size.CellsCount(), cell, data->AffectedRangeDiagonal,
                                                                 reach);
            for (const auto reached : reach) {
                const auto* block = _grid.GetBlockByIndex(reached);
                if (!block || !needed(block->ReliefType())) continue;
                for (const auto& recipe : data->RecipeBook) score += recipe.SourceReliefType == block->ReliefType();
            }
        }
        return score;
    }
    if (!needed(relief)) return 0;
    for (const auto cell : cells) {
        for (const auto& building : _terraforming.LandedBuildings()) {
            const auto* data = _content.Buildings.GetBuildingData(building.Info.Block->ReliefType());
            bool takes = false;
            for (const auto& recipe : data->RecipeBook) takes |= recipe.SourceReliefType == relief;
            const auto& reach = building.AffectedCoords;
            if (takes && std::find(reach.begin(), reach.end(), cell) != reach.end()) {
                ++score;
                break;
            }
        }
    }
    return score;
}

std::optional<LevelRun::Move> LevelRun::Choose(Player player) {
    if (player == Player::Search) {
        const SearchPlayer search(_grid, _terraforming, _collector, _level.Goal, _content.Buildings);
        const auto move = search.Choose(_queue.ActiveQueueFigures());
        if (!move) return std::nullopt;
        return Move{move->figure, move->cell, 0};
    }
    std::optional<Move> best;
    std::vector<Move> all;
    const Vec2Int count = _size.CellsCount();
    // This order, by tray figure, then x, then y, decides which place FirstFit returns and which
    // one Greedy keeps on a tie.
    for (auto* figure : _queue.ActiveQueueFigures()) {
        for (int x = 0; x < count.x; ++x) {
            for (int y = 0; y < count.y; ++y) {
                const auto cells = SearchPlayer::CellsOf(*figure, {x, y});
                if (!Fits(cells)) continue;
                if (player == Player::FirstFit) return Move{figure, {x, y}, 0};
                if (player == Player::Random) {
                    all.push_back(Move{figure, {x, y}, 0});
                    continue;
                }
                int score = Score(*figure, cells);
                // A single-point place drops to -1 while more than one unit of the figure's own
                // resource is missing, so even a place scoring 0 is preferred. With exactly 1
                // missing the score stays 1.
                if (score == 1 && Missing(figure->ReliefType()) > Decimal(1)) score = -1;
                // The strict comparison keeps the earliest of equal places, and the test for an
                // empty best lets a -1 through when nothing better exists.
                if (!best || score > best->score) best = Move{figure, {x, y}, score};
            }
        }
    }
    if (player == Player::Random && !all.empty()) {
        // Every place is one entry, so a figure with many possible places is chosen more often
        // than one with few.
        return all[static_cast<std::size_t>(_playerRandom.Next(0, static_cast<int>(all.size())))];
    }
    return best;
}

void LevelRun::Place(const Move& move) {
    if (!SearchPlayer::Land(_grid, *move.figure, move.cell)) {
        _problems.push_back("the grid refused a landing the player found free");
        // Drops are counted only in OnFigureLanded, so without an outcome here Play could keep
        // choosing the same refused place and never reach maxMoves.
        _outcome = Outcome::NoFigureFits;
    }
}

}  // namespace landrix::simulation
