/*
 * Merges three application notifications into one event stream, filtered by a suppression count
 * per type. The constructor's subscriptions all end in Fire, which looks at the counts that the
 * Disable and Enable methods change.
 */
#include "core/Core/App/Facade/MonoFacade.h"

namespace landrix {

MonoFacade::MonoFacade(Application& application)
    : _focus(application.FocusChanged().Subscribe(
          [this](bool hasFocus) { Fire(hasFocus ? MonoEventType::FocusGain : MonoEventType::FocusLost); })),
      _pause(application.PauseChanged().Subscribe(
          [this](bool paused) { Fire(paused ? MonoEventType::Paused : MonoEventType::Resumed); })),
      _quit(application.Quitting().Subscribe([this] { Fire(MonoEventType::AppQuit); })) {}

void MonoFacade::DisableEvent(MonoEventType eventType) {
    // A type not yet in the map starts at 0, so its first suppression stores 1.
    ++_disabledEvents[eventType];
}

void MonoFacade::DisableEvents(const std::vector<MonoEventType>& events) {
    for (MonoEventType eventType : events) DisableEvent(eventType);
}

void MonoFacade::EnableEvent(MonoEventType eventType) {
    auto it = _disabledEvents.find(eventType);
    if (it == _disabledEvents.end()) return;
    // The entry must go at zero because Fire tests only for its presence. After two disables, one
    // enable leaves 1 and events stay dropped; the second removes the entry.
    if (--it->second == 0) _disabledEvents.erase(it);
}

void MonoFacade::EnableEvents(const std::vector<MonoEventType>& events) {
    for (MonoEventType eventType : events) EnableEvent(eventType);
}

void MonoFacade::Fire(MonoEventType eventType) {
    if (_disabledEvents.contains(eventType)) return;
    _onEventFired.OnNext(eventType);
}

}  // namespace landrix
