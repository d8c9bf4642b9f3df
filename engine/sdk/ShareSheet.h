#pragma once

#include <string>

namespace landrix {

// The platform's share sheet (the desktop stand-in): a share request hands its text over and the
// sheet keeps the last text shared, for whoever asks, and logs its length, never its content.
class ShareSheet {
public:
    static void Share(std::string text);
    static const std::string& LastShared();
    static int SharedCount();
};

}  // namespace landrix
