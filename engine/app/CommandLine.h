#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// The options of the `landrix` executable that the engine layer reads.
struct CommandLineOptions {
    std::optional<std::filesystem::path> DataDirectory;  // --data-dir DIR; none: the default
    bool Headless = false;                                // --headless
    std::optional<int> Frames;                            // --frames N; none: run until quit
    int WindowWidth = 540;                                // --window WxH: the window's size in pixels
    int WindowHeight = 960;
    std::optional<std::filesystem::path> Screenshot;      // --screenshot FILE.png: frame N of --frames N
    std::optional<std::string> Backend;                   // --backend URL: the backend of this run
    bool Help = false;                                    // --help
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name; throws CommandLineError naming the bad argument.
CommandLineOptions ParseCommandLine(const std::vector<std::string_view>& arguments);
CommandLineOptions ParseCommandLine(int argc, const char* const* argv);

std::string CommandLineUsage();

}  // namespace landrix
