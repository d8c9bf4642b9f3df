#include "engine/app/CommandLine.h"

#include <charconv>

namespace landrix {

CommandLineOptions ParseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help") {
            options.Help = true;
        } else if (argument == "--headless") {
            options.Headless = true;
        } else if (argument == "--data-dir") {
            if (!hasValue || arguments[i + 1].empty()) throw CommandLineError("--data-dir needs a folder");
            options.DataDirectory = std::filesystem::path(arguments[++i]);
        } else if (argument == "--frames") {
            if (!hasValue) throw CommandLineError("--frames needs a whole number of frames");
            const std::string_view text = arguments[++i];
            int frames = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
            if (error != std::errc() || end != text.data() + text.size() || frames < 0) {
                throw CommandLineError("--frames needs a whole number of frames, not '" + std::string(text) + "'");
            }
            options.Frames = frames;
        } else {
            throw CommandLineError("unknown option '" + std::string(argument) + "' (see --help)");
        }
    }
    return options;
}

CommandLineOptions ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return ParseCommandLine(arguments);
}

std::string CommandLineUsage() {
    return "Usage: landrix [options]\n"
           "  --data-dir DIR  keep saved data in DIR (default: $XDG_DATA_HOME/landrix)\n"
           "  --headless      run without a window\n"
           "  --frames N      quit after N frames\n"
           "  --help          show this text\n";
}

}  // namespace landrix
