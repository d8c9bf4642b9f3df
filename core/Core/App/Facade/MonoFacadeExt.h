#pragma once

#include "core/Core/App/Facade/IMonoFacade.h"

namespace landrix {

// The focus and pause types together (FocusGain, FocusLost, Paused, Resumed); AppQuit is never touched.
class MonoFacadeExt {
public:
    static void DisablePauseAndFocusEvents(IMonoFacade& facade) {
        facade.DisableEvents(PauseAndFocusEvents());
    }
    static void EnablePauseAndFocusEvents(IMonoFacade& facade) { facade.EnableEvents(PauseAndFocusEvents()); }

private:
    static const std::vector<MonoEventType>& PauseAndFocusEvents() {
        static const std::vector<MonoEventType> events{MonoEventType::FocusGain, MonoEventType::FocusLost,
                                                       MonoEventType::Paused, MonoEventType::Resumed};
        return events;
    }
};

}  // namespace landrix
