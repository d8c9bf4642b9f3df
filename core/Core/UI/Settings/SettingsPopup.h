#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Core/App/ContactUs/IContactUs.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class Button;
class SwitchButton;
class Text;

// The player's switches (music, sound effects, vibration), the terms of use and privacy policy,
// the player id to copy, the support contact and the build's version. Every change is written to
// the common profile at the click; a fresh instance serves each showing.
class SettingsPopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    SwitchButton* _musicSwitchButton = nullptr;
    SwitchButton* _soundSwitchButton = nullptr;
    SwitchButton* _vibrationSwitchButton = nullptr;
    Button* _termsOfUseButton = nullptr;
    Button* _privacyPolicyButton = nullptr;
    Button* _copyUserIdButton = nullptr;
    Button* _contactusButton = nullptr;
    Text* _titleText = nullptr;
    Text* _soundText = nullptr;
    Text* _musicText = nullptr;
    Text* _vibrationText = nullptr;
    Text* _supportText = nullptr;
    Text* _privacyText = nullptr;
    Text* _termsText = nullptr;
    Text* _idText = nullptr;
    Text* _versionText = nullptr;
    std::string _titleKey = "settings_popup_title";
    std::string _soundKey = "settings_popup_sound";
    std::string _musicKey = "settings_popup_music";
    std::string _vibrationKey = "settings_popup_vibration";
    std::string _supportKey = "settings_popup_support";
    std::string _privacyKey = "settings_popup_privacy";
    std::string _termsKey = "settings_popup_terms";
    std::string _idKey = "settings_popup_id";
    std::string _versionKey = "settings_popup_version";

    // The shown id is cut to this many characters, followed by "...".
    static constexpr int ShownIdLength = 10;

    // The contact service is optional: without one the support button does nothing.
    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   CommonProfile& commonProfile, SocialConfig& socialConfig, UserInfo& userInfo,
                   IContactUs* contactUs);

    // Opens a configured link when it is a non-empty https address; anything else is logged and
    // ignored, since the links come from configuration that the server can overwrite.
    static bool OpenLink(std::string_view link);

protected:
    void Initialize() override;
    void DeInitialize() override;

private:
    void SetTexts();
    void Subscribe();
    static void SetText(Text* text, const std::string& value);

    CommonProfile* _commonProfile = nullptr;
    SocialConfig* _socialConfig = nullptr;
    UserInfo* _userInfo = nullptr;
    IContactUs* _contactUs = nullptr;
    // A new set at each initialization.
    std::optional<CompositeDisposable> _buttonSubscriptions;
};

}  // namespace landrix
