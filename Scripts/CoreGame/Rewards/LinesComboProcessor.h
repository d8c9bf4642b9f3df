#pragma once

#include <optional>

#include <memory>
#include <vector>

#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Wallet/IWallet.h"
#include "engine/anim/Sequence.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/Rewards/LinesComboConfig.h"
#include "Scripts/CoreGame/Rewards/LinesComboHintView.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"

namespace landrix {

class MonoPoolsManager;
class Prefab;

// Filled lines: finds those a landing touched, reports them, shows the floating combo hint and
// pays the line reward. Which of these a turn runs is the turn resolution's decision. Everything
// given must outlive the processor; cancel the level's token before destroying it.
class LinesComboProcessor {
public:
    static constexpr const char* RewardSourceType = "line_combo";

    LinesComboProcessor(const LinesComboConfig& config, const StackelGridSizeProvider& gridSizeProvider,
                        const StackelGridArea& gridArea, IWallet& wallet, IAnalyticsService& analyticsService,
                        const CoreModuleArguments& moduleArgument, const ILocalizer& localizer);
    LinesComboProcessor(const LinesComboProcessor&) = delete;
    LinesComboProcessor& operator=(const LinesComboProcessor&) = delete;
    // Kills the hints still showing.
    ~LinesComboProcessor();

    // The highlight effect that marks each filled line, from the pools, stretched over the line;
    // none until set. Both must outlive the processor.
    void SetHighlightVfx(MonoPoolsManager& poolsManager, const Prefab& highlightVfxPrefab) {
        _poolsManager = &poolsManager;
        _highlightVfxPrefab = &highlightVfxPrefab;
    }
    void ShowLineFilledVfx(int rowIndex);
    void ShowColumnFilledVfx(int colIndex);

    // The filled rows (columns) from min to max inclusive, ascending, into the list; whether there
    // is any.
    bool TryGetLineCombosRowIndexes(int minRowIndexAffected, int maxRowIndexAffected,
                                    std::vector<int>& rowsIndexes) const;
    bool TryGetColumnCombosIndexes(int minColIndexAffected, int maxColIndexAffected,
                                   std::vector<int>& colsIndexes) const;

    // The filled rows of a turn: one "Line Complete" event, and the hint for their number when
    // showHint. The combo position (the centre of the lowest-numbered row; zero without rows) is set
    // before this returns; the task ends with the hint.
    Task<> ProcessRowCombosAsync(const std::vector<int>& rowsAffected, bool showHint,
                                 CancellationToken cancellationToken, Vec3& comboWorldPosition);
    // The same for columns, at the centre of the leftmost one.
    Task<> ProcessColumnCombosAsync(const std::vector<int>& colsAffected, bool showHint,
                                    CancellationToken cancellationToken, Vec3& comboWorldPosition);

    // Pays the reward for that many lines: the base amount times their multiplier in single
    // precision, rounded half to even, from the source "line_combo" / "lines_count_{count}" at the
    // position plus the reward offset.
    void AddRewardByCombo(int countRows, Vec3 comboWorldPosition);

    // Shows the hint for that many lines at the position (plus the hint offset); the task ends when
    // its animation does. Cancellation stops it where it stands, quietly.
    Task<> ShowComboHintViewAsync(Vec3 comboWorldPosition, int linesComboCount, CancellationToken cancellationToken);

    // (grid centre x, 0, the row's z) and (the column's x, 0, grid centre z).
    Vec3 GetRowCenterPosition(int rowIndex) const;
    Vec3 GetColumnCenterPosition(int colIndex) const;

    // The hints now showing, oldest first; a hint leaves when its animation completes.
    std::vector<const LinesComboHintView*> ActiveHints() const;

private:
    struct ShowingHint {
        std::unique_ptr<LinesComboHintView> View;
        Sequence Animation;
    };

    // One "Line Complete" for the lines of one direction, and their hint when asked; nothing
    // without lines.
    Task<> ReportCombos(int linesCount, Vec3 comboWorldPosition, bool showHint, CancellationToken cancellationToken);
    void ReleaseHint(const LinesComboHintView* view);

    const LinesComboConfig& _config;
    const StackelGridSizeProvider& _gridSizeProvider;
    const StackelGridArea& _gridArea;
    IWallet& _wallet;
    IAnalyticsService& _analyticsService;
    const CoreModuleArguments& _moduleArgument;
    const ILocalizer& _localizer;
    std::vector<ShowingHint> _hints;
    // Spawns the highlight at the point, its template's scale multiplied by the stretch.
    void ShowFilledVfx(Vec3 position, Vec3 stretch);

    MonoPoolsManager* _poolsManager = nullptr;
    const Prefab* _highlightVfxPrefab = nullptr;
    std::optional<Vec3> _highlightTemplateScale;
};

}  // namespace landrix
