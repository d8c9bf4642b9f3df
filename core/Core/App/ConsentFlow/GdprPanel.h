#pragma once

#include <optional>
#include <string>

#include "core/Core/App/ConsentFlow/GdprState.h"
#include "core/Core/UI/Popups/PopupT.h"
#include "core/Utilities/Engine/RichTextBuilder.h"
#include "engine/math/Color.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Button;
class SocialConfig;
class Text;

// The consent panel: a title, a body whose two links lead to the terms of use and the privacy
// notice, and an accept button. Accepting answers Applied; closing it any other way (back key,
// close button) answers Declined. A link opens its address a frame after the tap and the panel
// stays open; only non-empty https addresses are opened.
class GdprPanel : public PopupT<GdprState> {
public:
    static constexpr const char* TermsLinkId = "terms";
    static constexpr const char* PrivacyLinkId = "privacy";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                   IPlatformNavigationStack& navigationStack, SocialConfig& socialConfig);

    // Bound to the accept button.
    void Accept() { HideWithResult(GdprState::Applied); }
    // What a tap on the link with that id opens (a frame later).
    void OnLinkClicked(const std::string& linkId);

    // Template content.
    Ref<Text> _title;
    Ref<Text> _description;
    Ref<Text> _play;
    Ref<Button> _accept;
    std::optional<std::string> _linksMaterial;
    bool _linksClicks = true;
    RichTextProps _linksStyle{};
    RichTextCase _linksCase = RichTextCase::Normal;
    Color _linksColor{0, 0, 0, 1};
    std::string _titleKey = "gdpr_title";
    std::string _descriptionKey = "gdpr_description";
    std::string _termsKey = "gdpr_terms";
    std::string _policyKey = "gdpr_policy";
    std::string _playKey = "gdpr_accept";

protected:
    void Initialize() override;
    GdprState GetDefaultResult() override { return GdprState::Declined; }

private:
    // The link text styled, and tagged with its id when the links are clickable.
    std::string LinkText(const std::string& text, const char* linkId) const;
    void Open(const std::string& address) const;

    SocialConfig* _socialConfig = nullptr;
    Subscription _linkClicks;
    Subscription _acceptClicks;
};

}  // namespace landrix
