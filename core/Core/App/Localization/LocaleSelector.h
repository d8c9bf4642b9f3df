#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace landrix {

// Selects the game's locale once the string tables have initialized.
class LocaleSelector : public Component {
public:
    // Scene content: the code of the locale to select.
    std::string _localName = "ru";

    // Selects the available locale with that code; any other code changes nothing.
    static void SetLocale(std::string_view localeCode);

protected:
    void Start() override;

private:
    static Task<> SelectWhenTablesAreReady(std::string localeCode);
};

}  // namespace landrix
