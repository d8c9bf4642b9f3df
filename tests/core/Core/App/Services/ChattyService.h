#pragma once

// A service that writes one line of every informational kind, counting how often a message
// argument was evaluated. Included by test files built with and without ENABLE_CORE_LOGGING; the
// unnamed namespace gives each of them its own class.

#include <string>

#include "core/Core/App/Services/Service.h"

namespace landrix {
namespace {

class ChattyService : public Service {
public:
    LANDRIX_BASE(Service);
    std::string LogTag() const override { return "Chatty"; }

    void Speak() {
        CORE_LOG(Evaluate("hello"));
        CORE_LOG(false, Evaluate("hidden"));
        CORE_LOG(true, Evaluate("shown"));
        CORE_LOG_WARNING(Evaluate("careful"));
        CORE_LOG_WARNING(false, Evaluate("quiet"));
        CORE_VERBOSE_LOG(Evaluate("details"));
    }

    int evaluated = 0;
    bool verbose = false;

protected:
    bool EnableVerboseLogging() const override { return verbose; }

private:
    std::string Evaluate(std::string text) {
        ++evaluated;
        return text;
    }
};

}  // namespace
}  // namespace landrix
