/*
 * Shows the profile's settings, writes switch changes back to it, and opens links, copies the
 * player id or contacts support on a click. Construct must run before Initialize, which sets the
 * switches, creates a new subscription set, writes the texts and then subscribes to the controls.
 * DeInitialize ends those subscriptions. Switches, buttons and texts are optional, and one that is
 * not assigned is skipped.
 */
#include "core/Core/UI/Settings/SettingsPopup.h"

#include <fmt/format.h>

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/UI/Controls/SwitchButton.h"
#include "core/Utilities/Extensions/StringExtension.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {

// Both muted states count as off, so a TemporaryMuted channel shows its switch off. A click stores
// plain Enabled or Muted, never TemporaryMuted.
bool IsMuted(AudioState state) { return state == AudioState::Muted || state == AudioState::TemporaryMuted; }

}  // namespace

void SettingsPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                              IPlatformNavigationStack& navigationStack, CommonProfile& commonProfile,
                              SocialConfig& socialConfig, UserInfo& userInfo, IContactUs* contactUs) {
    Popup::Construct(localizer, audioService, navigationStack);
    // Kept as plain pointers without ownership: these objects must outlive the popup and its click
    // handlers.
    _commonProfile = &commonProfile;
    _socialConfig = &socialConfig;
    _userInfo = &userInfo;
    _contactUs = contactUs;
}

bool SettingsPopup::OpenLink(std::string_view link) {
    constexpr std::string_view secure = "https://";
    // The size test also refuses the bare scheme: it is 8 characters long, so a link needs at
    // least 9. The comparison is case-sensitive, so a scheme in capitals is refused too.
    if (link.size() <= secure.size() || link.substr(0, secure.size()) != secure) {
        Log::Error(fmt::format("SettingsPopup: the link \"{0}\" is not an https address and is not opened", link));
        return false;
    }
    return Application::Main().OpenURL(link);
}

void SettingsPopup::Initialize() {
    Popup::Initialize();
    // Runs before Subscribe, so putting a switch in its starting position cannot be taken for a
    // change by the player.
    if (_musicSwitchButton) _musicSwitchButton->Initialize(!IsMuted(_commonProfile->Music.Value()));
    if (_soundSwitchButton) _soundSwitchButton->Initialize(!IsMuted(_commonProfile->Sounds.Value()));
    if (_vibrationSwitchButton)
        _vibrationSwitchButton->Initialize(_commonProfile->Vibration.Value() == VibrationState::Enabled);
    // Must come before Subscribe, which dereferences the optional. It also destroys a set left
    // from an earlier initialization.
    _buttonSubscriptions.emplace();
    SetTexts();
    Subscribe();
}

void SettingsPopup::SetTexts() {
    SetText(_titleText, Localizer()->Translate(_titleKey));
    SetText(_soundText, Localizer()->Translate(_soundKey));
    SetText(_musicText, Localizer()->Translate(_musicKey));
    SetText(_vibrationText, Localizer()->Translate(_vibrationKey));
    SetText(_supportText, Localizer()->Translate(_supportKey));
    SetText(_privacyText, Localizer()->Translate(_privacyKey));
    SetText(_termsText, Localizer()->Translate(_termsKey));
    const std::string version = fmt::format("{0}({1})", BuildInfo::Version(), BuildInfo::VersionCode());
    SetText(_versionText, Localizer()->Translate(_versionKey, {FormatArg(version)}));
    const std::string& id = _userInfo->Id();
    // With a limit of 10, a 12-character id shows its first 10 characters and "...", while a
    // 10-character id keeps its size and is shown whole. The copy button still copies the full id.
    const std::string shown = StringExtension::Truncate(id, ShownIdLength);
    SetText(_idText, Localizer()->Translate(_idKey, {FormatArg(shown.size() < id.size() ? shown + "..." : id)}));
}

void SettingsPopup::Subscribe() {
    // The switch handlers capture the profile and not the popup, so they need the profile to live
    // as long as the subscriptions.
    CommonProfile& profile = *_commonProfile;
    if (_musicSwitchButton)
        _buttonSubscriptions->Add(_musicSwitchButton->RxClicked().Subscribe(
            [&profile](bool on) { profile.Music.SetValue(on ? AudioState::Enabled : AudioState::Muted); }));
    if (_soundSwitchButton)
        _buttonSubscriptions->Add(_soundSwitchButton->RxClicked().Subscribe(
            [&profile](bool on) { profile.Sounds.SetValue(on ? AudioState::Enabled : AudioState::Muted); }));
    if (_vibrationSwitchButton)
        _buttonSubscriptions->Add(_vibrationSwitchButton->RxClicked().Subscribe([&profile](bool on) {
            profile.Vibration.SetValue(on ? VibrationState::Enabled : VibrationState::Disabled);
        }));
    SocialConfig& social = *_socialConfig;
    // The link is read from the config at the click and not here, so a value changed while the
    // popup is open is the one used.
    if (_termsOfUseButton)
        _buttonSubscriptions->Add(_termsOfUseButton->OnClick().Subscribe([&social] { OpenLink(social.TermsOfUseLink); }));
    if (_privacyPolicyButton)
        _buttonSubscriptions->Add(
            _privacyPolicyButton->OnClick().Subscribe([&social] { OpenLink(social.PrivacyPolicyLink); }));
    UserInfo& user = *_userInfo;
    if (_copyUserIdButton)
        _buttonSubscriptions->Add(
            _copyUserIdButton->OnClick().Subscribe([&user] { Application::Main().SetClipboardText(user.Id()); }));
    // This handler captures the popup itself, so its subscription has to end before the popup
    // does.
    if (_contactusButton)
        _buttonSubscriptions->Add(_contactusButton->OnClick().Subscribe([this] {
            if (_contactUs) _contactUs->Contact().Forget();
        }));
}

void SettingsPopup::DeInitialize() {
    Popup::DeInitialize();
    for (SwitchButton* toggle : {_musicSwitchButton, _soundSwitchButton, _vibrationSwitchButton})
        if (toggle) toggle->DeInitialize();
    if (_buttonSubscriptions) _buttonSubscriptions->Dispose();
}

void SettingsPopup::SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace landrix
