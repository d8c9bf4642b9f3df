#pragma once

#include <string>

#include "core/Core/App/Config/ConfigSection.h"

namespace landrix {

// The consent flow's delay and the legal pages the consent panel and the settings popup open.
class SocialConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    std::string Name() const override { return "Social"; }
    // The links are opened in the browser: https only (or none).
    std::string ValidateValues() const override;

    // Seconds before the consent panel shows.
    float GdprDelay = 0.5f;
    std::string PrivacyPolicyLink = "https://landrix.example/privacy/";
    std::string TermsOfUseLink = "https://landrix.example/terms/";
};

}  // namespace landrix
