/*
 * Draws the build information as rows of the debug menu. Every pass takes the current record from
 * BuildInfo, turns its enumerations into text with NameOf and discards what the fields return, so
 * typing changes nothing.
 */
#include "core/Core/Info/BuildInfoDrawer.h"

#include "core/Core/Info/BuildInfo.h"
#include "core/Utilities/Engine/GUI/GUITools.h"

namespace landrix {
namespace {

const char* NameOf(BuildEnvironment environment) {
    switch (environment) {
        case BuildEnvironment::None: return "None";
        case BuildEnvironment::Development: return "Development";
        case BuildEnvironment::Stage: return "Stage";
        case BuildEnvironment::Release: return "Release";
    }
    return "";
}

const char* NameOf(BuildType type) {
    return type == BuildType::Development ? "Development" : "Release";
}

void Row(std::string_view label, std::string_view value) {
    (void)GUITools::DrawTextField(label, value, GUITools::LABEL_SIZE);
}

}  // namespace

DebugEntryResult BuildInfoDrawer::Draw(Prefs&) {
    // One snapshot serves the whole pass, so the rows agree with each other even if the record is
    // read anew meanwhile.
    const auto info = BuildInfo::Info();
    (void)GUITools::DrawField<std::string>("Version", info->_version);
    (void)GUITools::DrawField<std::int32_t>("Build number", info->_versionCode);
    const bool valid = info->_isValid;
    Row("Environment", NameOf(info->_environment));
    Row("Type", NameOf(info->_type));
    // A record that is not valid shows the notice in all three rows, even where one of the values
    // is present.
    Row("Distributor", valid ? info->_distributor : NotMadeByCi);
    Row("Branch", valid ? info->_branch : NotMadeByCi);
    Row("Commit", valid ? info->_commit : NotMadeByCi);
    return DebugEntryResult::Nothing;
}

}  // namespace landrix
