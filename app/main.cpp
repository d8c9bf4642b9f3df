#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/Log.h"
#include "engine/async/PlayerLoop.h"

namespace {

struct Options {
    int frames = -1;
    bool headless = false;
};

void PrintUsage() {
    std::puts(
        "Usage: landrix [options]\n"
        "  --headless   run without a window\n"
        "  --frames N   quit after N frames\n"
        "  --help       show this text");
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            PrintUsage();
            std::exit(0);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) {
                std::fprintf(stderr, "landrix: --frames needs a whole number of frames, not '%s'\n", argv[i]);
                return false;
            }
            options.frames = static_cast<int>(frames);
        } else {
            std::fprintf(stderr, "landrix: unknown option '%s' (see --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    try {
        landrix::PlayerLoop loop;
        const int frames = options.frames < 0 ? 60 : options.frames;
        loop.RunFrames(frames);
        landrix::Log::Info("landrix: ran " + std::to_string(frames) + " frames");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "landrix: %s\n", error.what());
        return 1;
    }
    return 0;
}
