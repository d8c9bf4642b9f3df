#pragma once

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace landrix {

// The in-game log console of development builds (the desktop stand-in): it keeps every log entry
// of the main thread from its wake on, shows a popup while its switch is on, and opens its window
// on request. One instance at a time.
class LogConsole : public Component {
public:
    // The live console, or null.
    static LogConsole* Instance();

    bool PopupEnabled() const { return _popupEnabled; }
    void SetPopupEnabled(bool enabled) { _popupEnabled = enabled; }
    bool WindowShown() const { return _windowShown; }
    void ShowWindow() { _windowShown = true; }
    void HideWindow() { _windowShown = false; }

    // Every kept entry, one a line: "[Type] message".
    std::string GetAllLogs() const;
    const std::vector<LogEntry>& Entries() const { return _entries; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Keep(const LogEntry& entry);

    std::vector<LogEntry> _entries;
    Subscription _listening;
    bool _popupEnabled = false;
    bool _windowShown = false;
};

}  // namespace landrix
