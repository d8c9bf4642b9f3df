#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class ILocalizer;
class ITurnsLeftCountProvider;
class Text;

// The HUD's figures-left counter: its translated label, one space, the number of figures left,
// kept up to date until the component is destroyed.
class TurnsCounter final : public Component {
public:
    // Scene content: the label's localization key and the text it writes.
    std::string _localizationString;
    Ref<Text> _counterText;

    void Initialize(const ILocalizer& localizer, const ITurnsLeftCountProvider& turnsLeftCountProvider);

protected:
    void OnDestroy() override;

private:
    std::string _localizedString;
    Subscription _turnsDisposable;
};

}  // namespace landrix
