/*
 * Rewrites the counter text on each value the turns stream delivers.
 */
#include "Scripts/CoreGame/UI/TurnsCounter.h"

#include "Scripts/CoreGame/StackelQueue/ITurnsLeftCountProvider.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/ui/Text.h"

namespace landrix {

void TurnsCounter::Initialize(const ILocalizer& localizer, const ITurnsLeftCountProvider& turnsLeftCountProvider) {
    // Translated once, before subscribing, because the callback builds its text from it.
    _localizedString = localizer.Translate(_localizationString);
    _turnsDisposable = turnsLeftCountProvider.TurnsLeft().Subscribe([this](int turnsLeft) {
        if (Text* text = _counterText.Get()) text->SetText(_localizedString + " " + std::to_string(turnsLeft));
    });
}

void TurnsCounter::OnDestroy() {
    // The callback captures this and must not run after destruction.
    _turnsDisposable.Dispose();
}

}  // namespace landrix
