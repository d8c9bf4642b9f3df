/*
 * Compares the build's version with the configured minimum and, when the build is older, keeps
 * start-up waiting on a prompt. InitializeAsync asks IsNeedUpdate, which leaves the comparison to
 * IsOlder; that splits both texts at the dots and compares the parts as numbers from left to
 * right, stopping at the first difference.
 */
#include "core/Core/UI/UpdateMe/UpdateMe.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/UI/SystemView/SystemView.h"
#include "core/Core/UI/UpdateMe/UpdateMePanel.h"

namespace landrix {

namespace {

// Every part between dots, empty ones included.
std::vector<std::string_view> SplitParts(std::string_view version) {
    // The parts are views into the given text, which must outlive them. "1.2" gives "1" and "2",
    // and "1." gives "1" and an empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

long long ParsePart(std::string_view part, std::string_view version) {
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be digits that fit: "3b" stops before its end, a number too large for
    // long long reports an error, and both throw.
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("The version \"" + std::string(version) + "\" has a part that is not a number: \"" +
                                    std::string(part) + "\"");
    return value;
}

}  // namespace

void UpdateMe::Construct(CommonConfig& commonConfig, SystemView& systemView,
                         IPanelLoaderT<UpdateMePanel>& panelLoader) {
    _commonConfig = &commonConfig;
    _systemView = &systemView;
    _panelLoader = &panelLoader;
}

void UpdateMe::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    // The check runs after the consent step and after the server has updated the configuration.
    requirements.push_back(RequireServiceAttribute::Named("Gdpr", false));
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
}

bool UpdateMe::IsOlder(std::string_view version, std::string_view minimalVersion) {
    // No minimal version configured (remote configuration may blank it): nothing to enforce.
    if (minimalVersion.empty()) return false;
    const auto minimal = SplitParts(minimalVersion);
    const auto own = SplitParts(version);
    for (std::size_t i = 0; i < minimal.size(); ++i) {
        const long long required = ParsePart(minimal[i], minimalVersion);
        // Missing parts of the own version count as 0, so "1.2" is older than "1.2.1" but not than
        // "1.2.0". Numbers are compared, not text: "1.10" is not older than "1.9".
        const long long have = i < own.size() ? ParsePart(own[i], version) : 0;
        if (have < required) return true;
        if (have > required) return false;
    }
    return false;
}

bool UpdateMe::IsNeedUpdate() const {
    // Both conditions must hold, so a development build on another environment is still checked.
    if (BuildInfo::Type() == BuildType::Development && BuildInfo::Environment() == BuildEnvironment::Development)
        return false;
    return IsOlder(BuildInfo::Version(), _commonConfig->MinimalAppVersion);
}

Task<> UpdateMe::InitializeAsync() {
    if (!IsNeedUpdate()) co_return;
    // The backdrop is fully shown before the prompt starts to load.
    co_await _systemView->ShowBackground();
    UpdateMePanel* panel = co_await _panelLoader->LoadPanel();
    co_await panel->ShowAndWaitForResult();
}

}  // namespace landrix
