/*
 * Fills the consent panel's texts from translations and reacts to its links and its accept button.
 * Construct has to run before Initialize, which translates through the localizer, and before a
 * link is tapped, which reads the stored configuration. A tap goes from the opener's click stream
 * to OnLinkClicked, which picks the address and leaves the check and the opening to a detached
 * task.
 */
#include "core/Core/App/ConsentFlow/GdprPanel.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Utilities/Engine/HyperlinkOpener.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void GdprPanel::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                          IPlatformNavigationStack& navigationStack, SocialConfig& socialConfig) {
    PopupT<GdprState>::Construct(localizer, audioService, navigationStack);
    _socialConfig = &socialConfig;
}

std::string GdprPanel::LinkText(const std::string& text, const char* linkId) const {
    return RichTextBuilder::Build(text, _linksStyle, _linksCase, _linksColor, _linksClicks ? linkId : "",
                                  _linksMaterial);
}

void GdprPanel::Initialize() {
    PopupT<GdprState>::Initialize();
    const std::string terms = LinkText(Localizer()->Translate(_termsKey), TermsLinkId);
    const std::string privacy = LinkText(Localizer()->Translate(_policyKey), PrivacyLinkId);
    if (_title) _title->SetText(Localizer()->Translate(_titleKey));
    if (_description) {
        // The links go in as finished rich text, terms first and privacy second, so a translation
        // can place them anywhere in its sentence.
        _description->SetText(Localizer()->Translate(_descriptionKey, {terms, privacy}));
        if (_linksClicks) {
            GameObject& object = _description->GetGameObject();
            HyperlinkOpener* opener = object.GetComponent<HyperlinkOpener>();
            // An opener already on the object is reused, so initializing again does not add a
            // second one.
            if (!opener) opener = &object.AddComponent<HyperlinkOpener>();
            opener->SetAlwaysOpenURL(false);
            _linkClicks =
                opener->OnLinkClicked().Subscribe([this](const std::string& id) { OnLinkClicked(id); });
        }
    }
    if (_play) _play->SetText(Localizer()->Translate(_playKey));
    if (_accept) _acceptClicks = _accept->OnClick().Subscribe([this] { Accept(); });
}

void GdprPanel::OnLinkClicked(const std::string& linkId) {
    // Any id other than TermsLinkId gets the privacy address.
    const std::string address =
        linkId == TermsLinkId ? _socialConfig->TermsOfUseLink : _socialConfig->PrivacyPolicyLink;
    // The address is a parameter, not a capture: the coroutine keeps its own copy of a parameter,
    // while captures would die with the temporary lambda once this statement ends.
    [](std::string address) -> Task<> {
        co_await NextFrame();
        if (!address.starts_with("https://") || address.size() == std::string_view("https://").size()) {
            Log::Error("The consent panel opens only https addresses; refused: \"" + address + "\"");
            co_return;
        }
        Application::Main().OpenURL(address);
    }(address)
                                   .Forget();
}

}  // namespace landrix
