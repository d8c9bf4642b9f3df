#pragma once

#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Rewards/RewardMultiplier.h"
#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"

namespace landrix {

// Rewards and presentation of filled lines.
struct LinesComboConfig {
    // The reward of a turn that fills lines: BaseRewardAmount times the multiplier of the line
    // count, in RewardCurrencyType, shown at the lines' position plus RewardHintViewOffset.
    ConsumableCurrencyType RewardCurrencyType = ConsumableCurrencyType::None;
    int BaseRewardAmount = 0;
    Vec3 RewardHintViewOffset;
    std::vector<RewardMultiplier> RewardMultipliers;

    // The floating combo hint: it appears at the lines' position plus ComboHintViewOffset, grows
    // from nothing over ScaleDuration, then rises by UIVerticalMoveDistance (UI units) while it
    // fades out, over VerticalMoveDuration.
    Vec3 ComboHintViewOffset;
    // Where a filled line's highlight shows, from the line's centre.
    Vec3 HighlightVfxOffset;
    float VerticalMoveDuration = 0.0f;
    float UIVerticalMoveDistance = 0.0f;
    Ease VerticalMoveEase = Ease::Linear;
    float ScaleDuration = 0.0f;
    Ease ScaleEase = Ease::Linear;
    Ease FadeEase = Ease::Linear;

    // Localization keys of the hint; the multi-line text takes the line count as {0}.
    std::string SingleLineHintTextId;
    std::string MultiLineHintTextId;

    // The multiplier of the first entry for that many lines; 1 when there is none.
    float GetComboMultiplier(int linesCount) const {
        for (const auto& entry : RewardMultipliers) {
            if (entry.LinesCount == linesCount) return entry.Multiplier;
        }
        return 1.0f;
    }
};

}  // namespace landrix
