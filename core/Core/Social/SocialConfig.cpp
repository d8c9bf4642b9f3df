/*
 * Checks both legal links and returns a message for the first that fails, or an empty text when
 * both pass.
 */
#include "core/Core/Social/SocialConfig.h"

namespace landrix {

namespace {

// Searching back from position 0 tests the prefix alone, and case counts.
bool IsHttpsOrEmpty(const std::string& link) { return link.empty() || link.rfind("https://", 0) == 0; }

}  // namespace

std::string SocialConfig::ValidateValues() const {
    if (!IsHttpsOrEmpty(PrivacyPolicyLink)) return "PrivacyPolicyLink is not an https address";
    if (!IsHttpsOrEmpty(TermsOfUseLink)) return "TermsOfUseLink is not an https address";
    return {};
}

}  // namespace landrix
