#include "engine/assets/LocalizedString.h"

#include "engine/assets/StringTables.h"

namespace landrix {

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty()) return {};
    return StringTables::Main().GetLocalizedString(_table, _key, _arguments);
}

Subscription LocalizedString::Subscribe(std::function<void(const std::string&)> handler) const {
    handler(GetLocalizedString());
    // The reference may be changed or moved after subscribing: the handler reads a copy.
    return StringTables::Main().LocaleChanged().Subscribe(
        [copy = *this, handler = std::move(handler)](const std::string&) { handler(copy.GetLocalizedString()); });
}

}  // namespace landrix
