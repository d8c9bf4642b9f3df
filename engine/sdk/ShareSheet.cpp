/*
 * Keeps the last text and a running count in one function-local static that the static methods
 * share.
 */
#include "engine/sdk/ShareSheet.h"

#include <utility>

#include "engine/app/Log.h"

namespace landrix {
namespace {

struct Shared {
    std::string Text;
    int Count = 0;
};

Shared& Last() {
    static Shared shared;
    return shared;
}

}  // namespace

void ShareSheet::Share(std::string text) {
    // The size is taken before the text is moved away below.
    Log::Info("Share sheet: " + std::to_string(text.size()) + " characters shared");
    Last().Text = std::move(text);
    ++Last().Count;
}

const std::string& ShareSheet::LastShared() {
    return Last().Text;
}

int ShareSheet::SharedCount() {
    return Last().Count;
}

}  // namespace landrix
