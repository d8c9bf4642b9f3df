/*
 * Draws a level's figures from its weighted board steps and deals them to the tray a set at a
 * time. Initialize lays out the slots and must run before SetupQueue, which draws the sequence and
 * deals the first set. From then on RemoveFigure drives everything: it takes a figure out of the
 * tray and calls UpdateQueue, which deals again once the tray is empty. The total of figures left
 * is the tray plus what is still queued.
 */
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/Utilities/Extensions/ListExtensions.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/WhenAll.h"

namespace landrix {

// The linked source gives the tweens one token that is cancelled by the level's token or by the
// destructor, whichever comes first.
FigureQueue::FigureQueue(const QueueConfig& queueConfig, const FiguresConfig& figuresConfig,
                         Figure::Factory& figureFactory, const StackelGridSizeProvider& gridSizeProvider,
                         const BoardStepsProvider& boardStepsProvider, CancellationToken cancellationToken,
                         IRandom& random)
    : _queueConfig(queueConfig),
      _figuresConfig(figuresConfig),
      _figureFactory(figureFactory),
      _gridSizeProvider(gridSizeProvider),
      _boardStepsProvider(boardStepsProvider),
      _lifetime(CancellationTokenSource::CreateLinkedTokenSource({cancellationToken})),
      _random(random) {}

FigureQueue::~FigureQueue() {
    _lifetime.Cancel();
}

float FigureQueue::GetQueueScale() const {
    return _gridSizeProvider.CellSize() * _queueConfig.QueueFigureScale;
}

void FigureQueue::Initialize(Vec3 queueBoundsCenter, Vec2Int queueBoundsSize) {
    const int slots = _queueConfig.MaxQueueSize;
    // Integer division, so slots are whole units wide: a tray 10 wide with 3 slots gives 3.
    // Without slots the width stays 0 and no division takes place.
    const float width = slots > 0 ? static_cast<float>(queueBoundsSize.x / slots) : 0.0f;
    const float scale = GetQueueScale();
    // Divided by the scale because the collider is scaled along with its figure: a slot 3 wide at
    // scale 0.5 needs a collider 6 wide.
    _figureColliderSize = Vec2(width / scale, static_cast<float>(queueBoundsSize.y) / scale);
    _queuePositions.clear();
    for (int i = 0; i < slots; ++i) {
        // Centres the row of slots on the tray: with 3 slots of width 3 around x = 0 they lie at
        // -3, 0 and 3.
        _queuePositions.emplace_back(
            queueBoundsCenter.x - width * static_cast<float>(slots - 1) / 2 + static_cast<float>(i) * width,
            queueBoundsCenter.y, queueBoundsCenter.z);
    }
}

void FigureQueue::SetupQueue() {
    // A negative queue size counts as 0 here, matching Initialize, which lays out no slots for it.
    if (static_cast<int>(_queuePositions.size()) != std::max(_queueConfig.MaxQueueSize, 0)) {
        throw std::logic_error("FigureQueue.Initialize must lay out the tray before SetupQueue");
    }
    // The whole sequence is drawn before the first element is queued, so a throw during the draw
    // changes nothing. New elements go behind any still waiting.
    for (auto& element : CalculateQueue()) _queue.Enqueue(std::move(element));
    UpdateQueue().Forget();
}

std::vector<QueueElement> FigureQueue::CalculateQueue() const {
    const auto weightOf = [](const auto& entry) { return entry.Weight; };
    std::vector<QueueElement> elements;
    // MaxStep is the last index, so one more is the number of steps, and each step yields one
    // element.
    elements.reserve(static_cast<std::size_t>(_boardStepsProvider.MaxStep() + 1));
    for (const auto& collection : _boardStepsProvider.StepsCollections()) {
        for (const auto& step : collection->Steps) {
            QueueElement element;
            if (step.IsBuildingStep()) {
                // The order of draws is part of the result for a seed: building, shape, turn here,
                // and shape, relief, turn below. Swapping them changes the sequence.
                element.ReliefType =
                    ListExtensions::SelectWeightedRandom(step.Buildings, weightOf, _random).ReliefType;
                const auto figure =
                    ListExtensions::SelectWeightedRandom(step.FiguresForBuildings, weightOf, _random);
                element.FigureType = figure.Figure;
                element.Rotation = figure.GetRotation(_random);
            } else {
                const auto figure = ListExtensions::SelectWeightedRandom(step.Figures, weightOf, _random);
                element.FigureType = figure.Figure;
                element.ReliefType =
                    ListExtensions::SelectWeightedRandom(step.Reliefs, weightOf, _random).Relief;
                element.Rotation = figure.GetRotation(_random);
            }
            elements.push_back(element);
        }
    }
    return elements;
}

Task<> FigureQueue::RemoveFigure(Figure& figure) {
    // Only the pointer leaves the tray; the figure itself is not destroyed here.
    std::erase(_activeQueue, &figure);
    auto refill = UpdateQueue();
    co_await refill;
}

void FigureQueue::UpdateTotalFiguresLeft() {
    // Dealing alone does not change the sum: 7 queued with 3 slots becomes 3 in the tray and 4
    // queued. An element dropped for lack of figure data lowers it by one.
    _totalFiguresLeft.SetValue(static_cast<int>(_activeQueue.size()) + _queue.Count().Value());
}

Task<> FigureQueue::UpdateQueue() {
    // While the tray still holds a figure, or nothing is queued, only the total needs refreshing.
    if (!_activeQueue.empty() || _queue.Count().Value() == 0) {
        UpdateTotalFiguresLeft();
        co_return;
    }
    std::vector<std::pair<Figure*, int>> dealt;
    // The last set may be short: 2 queued elements fill 2 of 3 slots.
    const int count = std::min(_queueConfig.MaxQueueSize, _queue.Count().Value());
    for (int slot = 0; slot < count; ++slot) {
        // A dropped element leaves its slot empty. The slot number is kept with each figure so
        // that the others still glide to their own places.
        if (auto* figure = SpawnInternal(_queue.Dequeue(), slot)) {
            _activeQueue.push_back(figure);
            dealt.emplace_back(figure, slot);
        }
    }
    // Set before the event, so its handlers read a total that matches the new tray.
    UpdateTotalFiguresLeft();
    _activeQueueDataUpdated.Invoke();
    UpdateTotalFiguresLeft();

    // The new figures glide into their slots together; a figure destroyed meanwhile stops its own
    // tween, the level's end stops them all.
    const auto token = _lifetime.Token();
    std::vector<Task<>> arrivals;
    for (const auto& [figure, slot] : dealt) {
        auto tween = Tweens::To<Vec3>([figure] { return figure->Position(); },
                                      [figure](Vec3 position) { figure->SetPosition(position); },
                                      _queuePositions[slot], _queueConfig.AppearAnimationDuration);
        tween.SetEase(_queueConfig.AppearAnimationEase).SetLink(figure->GetCancellationTokenOnDestroy());
        arrivals.push_back(tween.AwaitCompletion(token));
    }
    auto allArrived = WhenAll(arrivals);
    try {
        // Cancellation ends the wait quietly, so it does not reach whoever awaits RemoveFigure;
        // other exceptions do. The destructor can be what cancels, so code after this wait must
        // not touch members.
        co_await allArrived;
    } catch (const OperationCanceled&) {
    }
}

Figure* FigureQueue::SpawnInternal(const QueueElement& element, int slotIndex) {
    const auto* data = _figuresConfig.GetFigureData(element.FigureType);
    if (data == nullptr) {
        Log::Error(
            fmt::format("FiguresConfig has no figure of type {0}; the queue element \"{1}\" is dropped",
                        ToString(element.FigureType), element.ToString()));
        return nullptr;
    }
    auto& figure = _figureFactory.Create(data->Prefab, element.ReliefType, true, true);
    // Starts away from the slot by the configured offset; the tween in UpdateQueue covers that
    // distance.
    figure.SetPosition(_queuePositions[slotIndex] + _queueConfig.AppearPositionOffset);
    figure.SetRotation(element.Rotation);
    const float scale = GetQueueScale();
    figure.SetLocalScale(Vec3(scale, scale, scale));
    figure.SetColliderSize(_figureColliderSize);
    // A turned figure keeps its blocks upright and unturned.
    for (auto* block : figure.Blocks()) block->SetRotation(Quaternion::identity);
    // Counts spawned figures only, as the starting number for Cheats_LogQueue.
    ++_cheatsDequeElementsCount;
    return &figure;
}

std::string FigureQueue::Cheats_LogQueue() const {
    std::string text;
    int position = _cheatsDequeElementsCount;
    for (const auto& element : _queue.RawQueue()) {
        // Incremented before printing: after 3 spawned figures the front element is shown as 4.
        text += fmt::format("{0} : {1}", ++position, element.ToString());
        text += " ||| ";
    }
    if (!text.empty()) Log::Info(text);
    return text;
}

void FigureQueue::Cheats_NextSet() {
    // Works on a copy, because RemoveFigure erases from the tray and may refill it during the
    // loop; the newly dealt figures are not in the copy and stay.
    const auto tray = _activeQueue;
    for (auto* figure : tray) {
        // Taken out of the tray before it is destroyed, so the tray is not left pointing at a dead
        // figure.
        RemoveFigure(*figure).Forget();
        _figureFactory.Destroy(*figure);
    }
}

}  // namespace landrix
