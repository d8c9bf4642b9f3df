/*
 * Turns the program's arguments into a CommandLineOptions in one pass from left to right. The
 * argc/argv form drops the program name and hands the rest to the vector form, where an option
 * that takes a value also consumes the argument after it. Rules that tie two options together are
 * checked once the loop is done. A bad argument throws CommandLineError, so a caller never
 * receives half-read options.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace landrix {
namespace {

// A whole number filling `text`, or none.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12x". Empty text and numbers too large for int come back as an error. A minus sign is
    // parsed, which is why negative values need their own test.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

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
            // The ++i steps over the value, so the loop doesn't read it as an option next.
            options.DataDirectory = std::filesystem::path(arguments[++i]);
        } else if (argument == "--frames") {
            if (!hasValue) throw CommandLineError("--frames needs a whole number of frames");
            const std::string_view text = arguments[++i];
            // Zero passes here, while --window refuses it for either side.
            options.Frames = WholeNumber(text);
            if (!options.Frames) {
                throw CommandLineError("--frames needs a whole number of frames, not '" + std::string(text) + "'");
            }
        } else if (argument == "--window") {
            // A missing value becomes empty text, which has no 'x' and so ends in the same error
            // as a malformed size.
            const std::string_view text = hasValue ? arguments[++i] : std::string_view();
            const auto x = text.find('x');
            // "540x960" has its 'x' at 3, giving "540" and "960". "540x960x2" leaves "960x2" for
            // the height, which WholeNumber refuses.
            const auto width = x == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(0, x));
            const auto height = x == std::string_view::npos ? std::nullopt : WholeNumber(text.substr(x + 1));
            if (!width || !height || *width == 0 || *height == 0) {
                throw CommandLineError("--window needs a size in pixels such as 540x960, not '" + std::string(text) + "'");
            }
            options.WindowWidth = *width;
            options.WindowHeight = *height;
        } else if (argument == "--screenshot") {
            if (!hasValue || arguments[i + 1].empty()) throw CommandLineError("--screenshot needs a file name");
            options.Screenshot = std::filesystem::path(arguments[++i]);
        } else if (argument == "--backend") {
            if (!hasValue || arguments[i + 1].empty()) throw CommandLineError("--backend needs an address");
            options.Backend = std::string(arguments[++i]);
        } else {
            throw CommandLineError("unknown option '" + std::string(argument) + "' (see --help)");
        }
    }
    // Checked after the loop so that --frames may stand before or after --screenshot.
    if (options.Screenshot && !options.Frames)
        throw CommandLineError("--screenshot needs --frames N: it writes frame N");
    if (options.Screenshot && options.Headless)
        throw CommandLineError("--screenshot needs the window: --headless draws nothing");
    return options;
}

CommandLineOptions ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    // The views point into argv. That is enough, because the options keep their own copies of
    // paths and strings.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return ParseCommandLine(arguments);
}

std::string CommandLineUsage() {
    // The default size is repeated by hand from CommandLineOptions; change both together.
    return "Usage: landrix [options]\n"
           "  --data-dir DIR  keep saved data in DIR (default: $XDG_DATA_HOME/landrix)\n"
           "  --headless      run without a window (no display needed)\n"
           "  --window WxH    the window's size in pixels (default 540x960)\n"
           "  --frames N      quit after N frames\n"
           "  --screenshot FILE.png\n"
           "                  write frame N (of --frames N) to FILE.png\n"
           "  --backend URL   talk to the backend at URL (https, or http on loopback;\n"
           "                  development builds default to the local backend on 127.0.0.1:8765)\n"
           "  --help          show this text\n";
}

}  // namespace landrix
