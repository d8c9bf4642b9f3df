/*
 * Gathers localization keys by running regular expressions over C++ text and walking parsed JSON.
 * AddSource and AddContent store the sources and the strings known under each name; Keys and
 * Unresolved then find the localizer calls with KeyCalls and look their first arguments up with
 * Resolve. Names are looked up at that later stage, so files can be added in any order, but all of
 * them must be in before the results are read.
 */
#include "support/LocalizationKeyScanner.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace landrix::testing {
namespace {

namespace fs = std::filesystem;

// Matched anywhere in a source's path and written with forward slashes, which is why AddTree
// passes generic_string paths.
constexpr const char* ForwardingFolder = "core/Core/App/Localization/";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code with its comments turned into blanks (line breaks kept), literals left alone.
std::string BlankComments(const std::string& code) {
    // Blanking in place keeps the length and the line breaks, so offsets into the result still
    // give the right line numbers.
    std::string out = code;
    std::size_t i = 0;
    // Starts on the opening quote and leaves i just past the closing one. A backslash skips the
    // character after it, so an escaped quote does not end the literal.
    const auto skipQuoted = [&](char quote) {
        for (++i; i < out.size() && out[i] != quote; ++i) {
            if (out[i] == '\\') ++i;
        }
        ++i;
    };
    while (i < out.size()) {
        if (out.compare(i, 2, "R\"") == 0) {
            // The closing mark of a raw string repeats its delimiter: one opened by R"re( ends
            // only at )re". Treated as an ordinary literal, it would end at the first quote inside
            // it.
            const std::size_t open = out.find('(', i);
            const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = out.find(close, open);
            i = end == std::string::npos ? out.size() : end + close.size();
        } else if (out[i] == '"' || out[i] == '\'') {
            skipQuoted(out[i]);
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            // For an unclosed comment, find gives npos and the minimum picks size - 2, so blanking
            // runs to the end of the text. The two characters just matched guarantee that size - 2
            // does not underflow.
            const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The arguments of the call whose '(' is at `open`, split at top-level commas.
std::vector<std::string> Arguments(const std::string& code, std::size_t open) {
    std::vector<std::string> arguments;
    std::string current;
    // Counts open brackets inside the call, so a closing one at depth 0 belongs to the call
    // itself. The text (Format(a, b), true) gives "Format(a, b)" and "true".
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        // Literals are copied whole, so commas and brackets inside them neither split an argument
        // nor change the depth.
        if (c == '"' || c == '\'') {
            const std::size_t start = i;
            for (++i; i < code.size() && code[i] != c; ++i) {
                if (code[i] == '\\') ++i;
            }
            current += code.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) {
            arguments.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    // Empty parentheses give no arguments, but an empty piece after a comma is kept so that the
    // count stays right.
    if (!Trim(current).empty() || !arguments.empty()) arguments.push_back(Trim(current));
    return arguments;
}

int LineOf(const std::string& code, std::size_t position) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// Records strings by member name at any depth, merging equal names from all content. {"Texts":
// ["a", "b"], "Item": {"TitleId": "c"}} gives Texts the values a and b, and TitleId the value c.
void CollectMembers(const nlohmann::json& value, std::map<std::string, std::set<std::string>>& members) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (member.is_string()) members[name].insert(member.get<std::string>());
            if (member.is_array()) {
                for (const auto& element : member)
                    if (element.is_string()) members[name].insert(element.get<std::string>());
            }
            CollectMembers(member, members);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) CollectMembers(element, members);
    }
}

}  // namespace

void LocalizationKeyScanner::AddSource(const std::string& where, const std::string& text) {
    File file{where, BlankComments(text), where.find(ForwardingFolder) != std::string::npos};
    // Takes a name directly followed by = or { and a string. A name given different strings in
    // several places keeps them all, since the text alone does not tell which one a call means.
    static const std::regex constant(R"re(\b([A-Za-z_]\w*)\s*(?:=|\{)\s*"((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(file.Code.begin(), file.Code.end(), constant), end; it != end; ++it) {
        _constants[(*it)[1]].insert((*it)[2]);
    }
    _sources.push_back(std::move(file));
}

void LocalizationKeyScanner::AddContent(const std::string& where, const std::string& json) {
    // The last two flags let malformed JSON throw, instead of dropping its keys silently, and
    // allow comments in it.
    CollectMembers(nlohmann::json::parse(json, nullptr, true, true), _contentMembers);
    (void)where;
}

void LocalizationKeyScanner::AddTree(const fs::path& root, const std::vector<std::string>& sourceFolders,
                                     const std::string& contentFolder, const std::string& skippedContentFolder) {
    for (const auto& folder : sourceFolders) {
        // A missing source folder is skipped, whereas a missing content folder makes the directory
        // iterator below throw.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                AddSource(fs::relative(entry.path(), root).generic_string(), ReadFile(entry.path()));
            }
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(root / contentFolder)) {
        const auto relative = fs::relative(entry.path(), root).generic_string();
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            relative.rfind(skippedContentFolder, 0) != 0) {
            AddContent(relative, ReadFile(entry.path()));
        }
    }
}

namespace {

struct Call {
    std::string Where;
    std::string Argument;
};

// Calls that hand a key to the localizer, in the sources that do not forward keys.
std::vector<Call> KeyCalls(const std::string& where, const std::string& code) {
    static const std::regex name(R"((?:(\w+)\s*::\s*)?\b(Translate|TranslateAsync|TryTranslate|HasTranslate|GetLocalText|GetLocalizedString)\s*\()");
    // A type followed by a name, as in "std::string_view key", shows that the match is a
    // function's signature and not a call.
    static const std::regex declaration(R"(^(const\s+)?[\w:]+(<[^>]*>)?\s*[&*]*\s+[&*]*\w+(\s*=.*)?$)");
    // As the second of two arguments, true, false or a name such as isShort marks a duration call,
    // which carries no key.
    static const std::regex flag(R"(^(true|false|\w*[Ss]hort\w*)$)");
    std::vector<Call> calls;
    for (std::sregex_iterator it(code.begin(), code.end(), name), end; it != end; ++it) {
        const std::string qualifier = (*it)[1];
        // A call through an object has no :: before the name, so its qualifier is empty and it
        // passes; other classes' functions of the same name are dropped.
        if (!qualifier.empty() && qualifier != "TableLocalizer" && qualifier != "ILocalizer") continue;
        // The pattern ends in the opening parenthesis, so the last matched character is where
        // Arguments must start.
        const auto open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const auto arguments = Arguments(code, open);
        if (arguments.empty() || std::regex_match(arguments[0], declaration)) continue;
        if (arguments.size() == 2 && std::regex_match(arguments[1], flag)) continue;
        calls.push_back({where + ":" + std::to_string(LineOf(code, open)), arguments[0]});
    }
    return calls;
}

}  // namespace

std::set<std::string> LocalizationKeyScanner::Resolve(const std::string& argument) const {
    static const std::regex literal(R"re(^"((?:[^"\\]|\\.)*)"$)re");
    static const std::regex trailingName(R"((\w+)$)");
    std::smatch match;
    if (std::regex_match(argument, match, literal)) return {match[1]};
    // An argument that ends in a closing parenthesis, such as a nested call, has no trailing name
    // and yields no keys, which Unresolved then reports.
    if (!std::regex_search(argument, match, trailingName)) return {};
    const std::string member = match[1];
    std::set<std::string> keys;
    // Both spellings are searched, so a field _titleId also finds the content member titleId. All
    // strings found are united: the result may hold keys the call never uses, but does not choose
    // between candidates.
    for (const auto& candidate : {member, member.front() == '_' ? member.substr(1) : "_" + member}) {
        for (const auto* names : {&_constants, &_contentMembers}) {
            if (const auto found = names->find(candidate); found != names->end()) {
                keys.insert(found->second.begin(), found->second.end());
            }
        }
    }
    return keys;
}

std::map<std::string, std::set<std::string>> LocalizationKeyScanner::Keys() const {
    std::map<std::string, std::set<std::string>> keys;
    static const std::regex ownKey(R"re(\b(\w*Key)\s*(?:=|\{)\s*"((?:[^"\\]|\\.)*)")re");
    for (const auto& file : _sources) {
        if (file.Forwards) {
            for (std::sregex_iterator it(file.Code.begin(), file.Code.end(), ownKey), end; it != end; ++it) {
                keys[(*it)[2]].insert(file.Where + ":" + std::to_string(LineOf(file.Code, it->position())));
            }
            continue;
        }
        for (const auto& call : KeyCalls(file.Where, file.Code)) {
            // One call can add its place to several keys, and calls that resolve to nothing leave
            // no trace here; Unresolved lists those.
            for (const auto& key : Resolve(call.Argument)) keys[key].insert(call.Where);
        }
    }
    return keys;
}

std::vector<LocalizationKeyScanner::Use> LocalizationKeyScanner::Unresolved() const {
    std::vector<Use> unresolved;
    for (const auto& file : _sources) {
        if (file.Forwards) continue;
        for (const auto& call : KeyCalls(file.Where, file.Code)) {
            if (Resolve(call.Argument).empty()) unresolved.push_back({call.Where, call.Argument});
        }
    }
    return unresolved;
}

}  // namespace landrix::testing
