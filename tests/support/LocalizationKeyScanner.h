#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace landrix::testing {

// Finds the localization keys that code and content use, by reading them as text.
//
// A key reaches the localizer as the first argument of a call of Translate, TranslateAsync,
// TryTranslate, HasTranslate, GetLocalText or GetLocalizedString (unqualified, through an object,
// or through TableLocalizer:: / ILocalizer::). The argument is resolved as
// - a string literal: that key;
// - an expression ending in a name (`DayKey`, `_config.TitleTextId`, `Keys::Title`): every string
//   the sources assign to that name (`X = "..."`, `X{"..."}`), and every string value of the
//   content members named after it (with or without its leading underscore);
// anything else is reported as unresolved, so a new call form cannot slip by unseen.
// Calls with a bool second argument (durations) and declarations (`std::string_view key`) are no
// key uses. The localizer's own folder forwards keys it is given; from there only its constants
// whose names end in "Key" count, as the keys it translates itself.
class LocalizationKeyScanner {
public:
    struct Use {
        std::string Where;     // file:line
        std::string Argument;  // as written
    };

    void AddSource(const std::string& where, const std::string& text);
    void AddContent(const std::string& where, const std::string& json);
    // Sources (.h, .cpp) and content (.json) under the folders of a tree.
    void AddTree(const std::filesystem::path& root, const std::vector<std::string>& sourceFolders,
                 const std::string& contentFolder, const std::string& skippedContentFolder);

    // key → where it is used.
    std::map<std::string, std::set<std::string>> Keys() const;
    std::vector<Use> Unresolved() const;

private:
    // The keys an argument stands for; none when it cannot be resolved.
    std::set<std::string> Resolve(const std::string& argument) const;

    struct File {
        std::string Where;
        std::string Code;  // comments blanked
        bool Forwards;
    };
    std::vector<File> _sources;
    std::map<std::string, std::set<std::string>> _constants;
    std::map<std::string, std::set<std::string>> _contentMembers;
};

}  // namespace landrix::testing
