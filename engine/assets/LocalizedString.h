#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FormatArg.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// A bindable reference to one entry of the main string tables: it reads the entry in whatever
// locale is selected when asked, and tells its subscribers the new text after every change of
// locale. An empty reference (no key) reads as the empty text.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

    const std::string& TableReference() const { return _table; }
    const std::string& TableEntryReference() const { return _key; }
    bool IsEmpty() const { return _key.empty(); }

    const std::vector<FormatArg>& Arguments() const { return _arguments; }
    void SetArguments(std::vector<FormatArg> arguments) { _arguments = std::move(arguments); }

    std::string GetLocalizedString() const;
    // Calls the handler with the current text now and with the new one after each locale change,
    // until the subscription is disposed.
    [[nodiscard]] Subscription Subscribe(std::function<void(const std::string&)> handler) const;

private:
    std::string _table;
    std::string _key;
    std::vector<FormatArg> _arguments;
};

}  // namespace landrix
