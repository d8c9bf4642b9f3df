/*
 * Finds filled rows and columns, marks them with effects, reports them to analytics, animates the
 * combo hint and pays the reward. A caller first collects the line indexes, then passes them to
 * the row or column processing, which yields the combo position that the reward call takes. The
 * processor owns each showing hint together with its animation; the animation writes to the hint
 * through a raw pointer, so the hint has to live as long as the animation runs. Paying is a
 * separate call and does not depend on a hint being shown.
 */
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"

#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Tweens.h"
#include "engine/math/Mathf.h"
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"
#include "Scripts/CoreIntegration/Analytics/LineCompletedEvent.h"

namespace landrix {

LinesComboProcessor::LinesComboProcessor(const LinesComboConfig& config,
                                         const StackelGridSizeProvider& gridSizeProvider,
                                         const StackelGridArea& gridArea, IWallet& wallet,
                                         IAnalyticsService& analyticsService,
                                         const CoreModuleArguments& moduleArgument, const ILocalizer& localizer)
    : _config(config),
      _gridSizeProvider(gridSizeProvider),
      _gridArea(gridArea),
      _wallet(wallet),
      _analyticsService(analyticsService),
      _moduleArgument(moduleArgument),
      _localizer(localizer) {}

LinesComboProcessor::~LinesComboProcessor() {
    // Moved out first: a killed hint's awaiter may resume inside Kill.
    auto hints = std::move(_hints);
    // Leaves the member list surely empty after the move, so code resumed by a Kill finds no hints
    // there. The views themselves live on in the local list until all animations are killed.
    _hints.clear();
    for (auto& hint : hints) hint.Animation.Kill();
}

bool LinesComboProcessor::TryGetLineCombosRowIndexes(int minRowIndexAffected, int maxRowIndexAffected,
                                                     std::vector<int>& rowsIndexes) const {
    // The caller's list is cleared first, so a reused one holds just this call's rows. Rows 2 to 4
    // with 2 and 4 filled give {2, 4}; a minimum above the maximum gives an empty list and false.
    rowsIndexes.clear();
    for (int row = minRowIndexAffected; row <= maxRowIndexAffected; ++row) {
        if (_gridArea.IsRowFilled(row)) rowsIndexes.push_back(row);
    }
    return !rowsIndexes.empty();
}

bool LinesComboProcessor::TryGetColumnCombosIndexes(int minColIndexAffected, int maxColIndexAffected,
                                                    std::vector<int>& colsIndexes) const {
    colsIndexes.clear();
    for (int column = minColIndexAffected; column <= maxColIndexAffected; ++column) {
        if (_gridArea.IsColumnFilled(column)) colsIndexes.push_back(column);
    }
    return !colsIndexes.empty();
}

// A plain function, not a coroutine: the effects, the position and the event are done when it
// returns, so the list and the position reference are not used while the task is pending. The
// effects show even when showHint is false.
Task<> LinesComboProcessor::ProcessRowCombosAsync(const std::vector<int>& rowsAffected, bool showHint,
                                                  CancellationToken cancellationToken, Vec3& comboWorldPosition) {
    for (const int row : rowsAffected) ShowLineFilledVfx(row);
    // The smallest element of an empty list cannot be dereferenced, hence the separate case.
    comboWorldPosition = rowsAffected.empty()
                             ? Vec3()
                             : GetRowCenterPosition(*std::min_element(rowsAffected.begin(), rowsAffected.end()));
    return ReportCombos(static_cast<int>(rowsAffected.size()), comboWorldPosition, showHint, cancellationToken);
}

Task<> LinesComboProcessor::ProcessColumnCombosAsync(const std::vector<int>& colsAffected, bool showHint,
                                                     CancellationToken cancellationToken,
                                                     Vec3& comboWorldPosition) {
    for (const int column : colsAffected) ShowColumnFilledVfx(column);
    // The minimum is searched for, so the indexes may come in any order.
    comboWorldPosition = colsAffected.empty()
                             ? Vec3()
                             : GetColumnCenterPosition(*std::min_element(colsAffected.begin(), colsAffected.end()));
    return ReportCombos(static_cast<int>(colsAffected.size()), comboWorldPosition, showHint, cancellationToken);
}

Task<> LinesComboProcessor::ReportCombos(int linesCount, Vec3 comboWorldPosition, bool showHint,
                                         CancellationToken cancellationToken) {
    if (linesCount == 0) return Tasks::CompletedTask();
    // Logged before the showHint check, so a turn without a hint still reports its lines. The
    // level index counts from 0, so index 0 is reported as level 1.
    _analyticsService.LogEvent(LineCompletedEvent(_moduleArgument.LevelIndexToStart() + 1));
    if (!showHint) return Tasks::CompletedTask();
    return ShowComboHintViewAsync(comboWorldPosition, linesCount, cancellationToken);
}

void LinesComboProcessor::AddRewardByCombo(int countRows, Vec3 comboWorldPosition) {
    // A base of 10 with a multiplier of 1.25 makes 12.5, which is paid as 12. A line count without
    // an entry pays the plain base amount.
    const float amount = _config.GetComboMultiplier(countRows) * static_cast<float>(_config.BaseRewardAmount);
    const SourceData source(RewardSourceType, fmt::format("lines_count_{0}", countRows), std::nullopt,
                            comboWorldPosition + _config.RewardHintViewOffset);
    _wallet.Add(ToString(_config.RewardCurrencyType), Mathf::RoundToInt(amount), source);
}

Task<> LinesComboProcessor::ShowComboHintViewAsync(Vec3 comboWorldPosition, int linesComboCount,
                                                   CancellationToken cancellationToken) {
    auto view = std::make_unique<LinesComboHintView>();
    view->WorldPosition = comboWorldPosition + _config.ComboHintViewOffset;
    // One line uses the text without arguments; 3 lines pass "3" into the other text.
    view->Text = linesComboCount < 2
                     ? _localizer.Translate(_config.SingleLineHintTextId, {})
                     : _localizer.Translate(_config.MultiLineHintTextId, {std::to_string(linesComboCount)});
    // The view is on the heap, so this pointer stays valid when its owner moves into the list and
    // when the list reallocates.
    auto* hint = view.get();

    auto animation = Tweens::CreateSequence();
    animation.Append(Tweens::FromTo<float>([hint](float value) { hint->Scale = value; }, 0.0f, 1.0f,
                                           _config.ScaleDuration)
                         .SetEase(_config.ScaleEase));
    // The target is computed now, while the offset is still 0, so it equals
    // UIVerticalMoveDistance.
    animation.Append(Tweens::To<float>([hint] { return hint->VerticalOffset; },
                                       [hint](float value) { hint->VerticalOffset = value; },
                                       hint->VerticalOffset + _config.UIVerticalMoveDistance,
                                       _config.VerticalMoveDuration)
                         .SetEase(_config.VerticalMoveEase));
    // Join starts the fade together with the rise appended last, not after it. With a
    // ScaleDuration of 0.3 and a VerticalMoveDuration of 0.7, both begin at 0.3 and the hint ends
    // at 1.0.
    animation.Join(Tweens::FromTo<float>([hint](float value) { hint->Alpha = value; }, 1.0f, 0.0f,
                                         _config.VerticalMoveDuration)
                       .SetEase(_config.FadeEase));
    // A completed hint goes; a killed one stays where it stood (the level is closing).
    animation.OnComplete([this, hint] { ReleaseHint(hint); });
    // The list takes the view over before the wait begins, so the callbacks above have a live
    // target.
    _hints.push_back({std::move(view), animation});
    return AwaitQuietly(animation, cancellationToken);
}

// Stretches the effect over the board's whole width along x and one cell in the other directions.
void LinesComboProcessor::ShowLineFilledVfx(int rowIndex) {
    const float cell = _gridSizeProvider.CellSize();
    ShowFilledVfx(GetRowCenterPosition(rowIndex), Vec3(_gridSizeProvider.BoardFieldSize().x, cell, cell));
}

void LinesComboProcessor::ShowColumnFilledVfx(int colIndex) {
    const float cell = _gridSizeProvider.CellSize();
    // The y of the board's field size is its depth, which lies along the world's z.
    ShowFilledVfx(GetColumnCenterPosition(colIndex), Vec3(cell, cell, _gridSizeProvider.BoardFieldSize().y));
}

void LinesComboProcessor::ShowFilledVfx(Vec3 position, Vec3 stretch) {
    if (!_poolsManager || !_highlightVfxPrefab) return;
    auto& effect = _poolsManager->Spawn<PoolableParticleVfx>(*_highlightVfxPrefab, position + _config.HighlightVfxOffset,
                                                             Quaternion::identity, nullptr);
    // The template's own scale, read from the first item before any is stretched.
    if (!_highlightTemplateScale) _highlightTemplateScale = effect.GetTransform().LocalScale();
    // Uses the stored template scale, not the effect's current one, which may already be stretched
    // from an earlier use. A stretch of 8 on a template scale of 0.5 thus gives 4 each time.
    effect.GetTransform().SetLocalScale(Vec3::Scale(stretch, *_highlightTemplateScale));
}

Vec3 LinesComboProcessor::GetRowCenterPosition(int rowIndex) const {
    // Only z is taken from this cell, so column 0 serves for the whole row.
    const float z = _gridArea.GridIndexToWorldPosition(Vec2Int(0, rowIndex), 0.0f).z;
    return Vec3(_gridSizeProvider.GridCenter().x, 0.0f, z);
}

Vec3 LinesComboProcessor::GetColumnCenterPosition(int colIndex) const {
    const float x = _gridArea.GridIndexToWorldPosition(Vec2Int(colIndex, 0), 0.0f).x;
    return Vec3(x, 0.0f, _gridSizeProvider.GridCenter().z);
}

// The pointers are borrowed: each is valid until its hint is released or the processor is
// destroyed, so ask again rather than keep them.
std::vector<const LinesComboHintView*> LinesComboProcessor::ActiveHints() const {
    std::vector<const LinesComboHintView*> views;
    views.reserve(_hints.size());
    for (const auto& hint : _hints) views.push_back(hint.View.get());
    return views;
}

// Matches by address, since two hints can have the same text and position. Erasing the entry
// destroys the view.
void LinesComboProcessor::ReleaseHint(const LinesComboHintView* view) {
    std::erase_if(_hints, [view](const ShowingHint& hint) { return hint.View.get() == view; });
}

}  // namespace landrix
