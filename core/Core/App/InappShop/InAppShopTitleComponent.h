#pragma once

#include <optional>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class GameObject;
class ILocalizer;
class Text;

// A shop section's title, with a countdown when the section has one.
class InAppShopTitleComponent : public Component {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Text> _title;
    bool _hasTimer = false;
    Ref<Text> _timerText;
    Ref<GameObject> _timerRoot;
    Ref<Text> _timer;
    // Localization keys.
    std::string _titleKey = "inapp_shop_title";
    std::string _timerKey = "inapp_shop_timer";

    // Translates the title; a section with a timer also shows the countdown's texts as they come,
    // under its translated caption. A section with a timer but no stream is left untouched.
    void Initialize(const ILocalizer& localizer, std::optional<Observable<std::string>> timer);
    // Stops following the countdown.
    void Dispose();

private:
    Subscription _timerSubscription;
};

}  // namespace landrix
