/*
 * Exercises the application object with its URL opener, process spawning, notifications and
 * clipboard, and the command-line parser whose result feeds its settings. Most application tests
 * build an ApplicationFixture, which gives the app a throwaway data directory and puts a recorder
 * in place of the real opener, so no browser starts. An Application registers itself as the main
 * one while it lives and a second one throws, so a test has to let its instance go out of scope
 * before another is built. Tree shows what ended up on disk, and LogCapture counts the errors that
 * refusals leave behind.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// An application over a temporary data directory whose opener records what it was asked to run.
struct ApplicationFixture {
    // Declared before app because app's initializer uses it; members are destroyed in reverse
    // order, so the directory also outlives the application.
    TempDir dir;
    Application app{ApplicationSettings{.DataDirectory = dir / "data"}};
    // One entry per opener call, each holding the complete argument vector, program name first.
    std::vector<std::vector<std::string>> opened;

    ApplicationFixture() {
        // The lambda captures this, so the fixture must stay at the address where it was built.
        // Returning true plays a successful launch, which OpenURL passes on as its own result.
        app.SetUrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
    }
};

// Lists everything below root, folders included, as paths relative to it. Directory iteration has
// no specified order, so the result is sorted to be comparable with a literal list.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        paths.push_back(fs::relative(entry.path(), root).string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(Application, DefaultDataDirectoryFollowsTheDataHomeConvention) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An absolute first value wins even when home is unset. An empty or relative one is passed
    // over, and the path is built from home instead: "relative/dir" with "/home/player" gives
    // "/home/player/.local/share/landrix".
    const std::vector<Case> cases = {
        {"/data/home", "/home/player", "/data/home/landrix"},
        {nullptr, "/home/player", "/home/player/.local/share/landrix"},
        {"", "/home/player", "/home/player/.local/share/landrix"},
        {"relative/dir", "/home/player", "/home/player/.local/share/landrix"},
        {"/data/home", nullptr, "/data/home/landrix"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Application::DefaultDataDirectory(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
    // With neither value usable there is nothing to build a path from, and an empty home counts as
    // no home.
    EXPECT_THROW(Application::DefaultDataDirectory(nullptr, nullptr), std::runtime_error);
    EXPECT_THROW(Application::DefaultDataDirectory("relative", ""), std::runtime_error);
}

TEST(Application, TheDataDirectoryIsMadeOnFirstUse) {
    TempDir dir;
    Application app(ApplicationSettings{.DataDirectory = dir / "nested" / "data"});
    // Building the application must not touch the disk; it is the path getter that creates the
    // folder, missing parents included.
    EXPECT_FALSE(Files::Exists(dir / "nested"));
    EXPECT_EQ(app.PersistentDataPath(), dir / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(dir / "nested" / "data"));
}

TEST(Application, OneApplicationAtATimeIsTheMainOne) {
    // Holds only while no earlier test has left an Application alive. TryMain answers null where
    // Main throws.
    EXPECT_EQ(Application::TryMain(), nullptr);
    EXPECT_THROW(Application::Main(), std::logic_error);
    {
        ApplicationFixture fixture;
        EXPECT_EQ(&Application::Main(), &fixture.app);
        // The failed constructor must leave the registration alone: the check after it expects the
        // first application to be the main one still.
        EXPECT_THROW(Application(ApplicationSettings{.DataDirectory = fixture.dir / "other"}), std::logic_error);
        EXPECT_EQ(&Application::Main(), &fixture.app);
    }
    EXPECT_EQ(Application::TryMain(), nullptr);
}

TEST(Application, DescribesTheBuildAsThePhoneApplication) {
    ApplicationFixture fixture;
    // regex_match has to cover the whole string, so "1.2.3" passes while "1.2.3-beta" would not.
    EXPECT_TRUE(std::regex_match(fixture.app.Version(), std::regex(R"(\d+\.\d+\.\d+)"))) << fixture.app.Version();
    EXPECT_EQ(fixture.app.Identifier(), "com.landrix.game");
    EXPECT_EQ(RuntimePlatformName(fixture.app.Platform()), "Android");
    EXPECT_FALSE(fixture.app.IsEditor());
}

TEST(Application, OpensOnlyWebMailAndStoreAddressesAsOneArgument) {
    // Schemes match in either case. The last address carries blanks and shell metacharacters and
    // is still accepted, because it is handed over as data and not as a command line.
    const std::vector<std::string> allowed = {
        "https://example.com/privacy",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/Terms",
        "mailto:support@example.com",
        "market://details?id=com.landrix.game",
        "https://example.com/a b;rm -rf ~;$(reboot)`id`",
    };
    ApplicationFixture fixture;
    for (const auto& url : allowed) {
        // Emptied each round, so a size of one means that this address caused exactly one launch.
        fixture.opened.clear();
        EXPECT_TRUE(fixture.app.OpenURL(url)) << url;
        ASSERT_EQ(fixture.opened.size(), 1u) << url;
        EXPECT_EQ(fixture.opened[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(Application, RefusesEveryOtherAddressAndLogsIt) {
    // Besides foreign schemes, the list has text with no scheme, a scheme with nothing after it, a
    // leading dash that the opener could read as an option, and control characters inside an
    // otherwise acceptable address. The NUL entry needs the constructor with an explicit length,
    // since a plain C string would end at the NUL.
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "",
        "example.com",
        "https:",
        "ftp://example.com",
        "-e https://example.com",
        "data:text/html,hi",
        "/usr/bin/xterm",
        std::string("https://example.com/\0;reboot", 27),
        "https://example.com/\nsecond",
    };
    ApplicationFixture fixture;
    for (const auto& url : refused) {
        // A fresh capture for each address, so the single error counted belongs to this refusal.
        LogCapture log;
        EXPECT_FALSE(fixture.app.OpenURL(url)) << url;
        EXPECT_EQ(log.Count(LogType::Error), 1u) << url;
    }
    EXPECT_TRUE(fixture.opened.empty());
}

// The default opener runs the program directly: a shell would split this name and run `touch b`.
TEST(Application, SpawnPassesEachArgumentUntouchedWithoutAShell) {
    TempDir dir;
    const std::string name = (dir / "a b;touch b").string();
    // A positive result is the child's process id, and the caller has to reap it. Waiting also
    // makes sure that touch has finished before the directory is listed.
    const int child = Spawn({"touch", name});
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{"a b;touch b"});

    LogCapture log;
    // A program that cannot be started is reported to the caller as -1, with its name in the error
    // log, and leaves no child to wait for.
    EXPECT_EQ(Spawn({"landrix-no-such-program"}), -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "landrix-no-such-program"));
}

TEST(Application, QuitAsksTheLoopToStopWithTheExitCode) {
    ApplicationFixture fixture;
    EXPECT_FALSE(fixture.app.IsQuitRequested());
    // Quit records the request and the code and then returns; ending the process is left to
    // whoever polls IsQuitRequested.
    fixture.app.Quit(3);
    EXPECT_TRUE(fixture.app.IsQuitRequested());
    EXPECT_EQ(fixture.app.ExitCode(), 3);
}

TEST(Application, DeliversFocusPauseAndQuitNotifications) {
    ApplicationFixture fixture;
    std::vector<std::string> seen;
    auto focus = fixture.app.FocusChanged().Subscribe([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    auto pause = fixture.app.PauseChanged().Subscribe([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    auto quit = fixture.app.Quitting().Subscribe([&] { seen.push_back("quit"); });

    fixture.app.NotifyFocusChanged(false);
    fixture.app.NotifyPauseChanged(true);
    fixture.app.NotifyPauseChanged(false);
    fixture.app.NotifyFocusChanged(true);
    fixture.app.NotifyQuitting();
    // The repeated call must reach no subscriber: the expected list holds a single "quit".
    fixture.app.NotifyQuitting();

    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

TEST(Application, KeepsClipboardTextUntilABackendTakesOver) {
    // The application takes ownership of the clipboard, so the test watches it through a vector of
    // its own. GetText returns a fixed text that differs from what is written, which shows that a
    // read comes from the backend and not from a copy kept by the application.
    struct RecordingClipboard final : IClipboard {
        std::vector<std::string>* log;
        explicit RecordingClipboard(std::vector<std::string>* target) : log(target) {}
        std::string GetText() const override { return "from backend"; }
        void SetText(std::string text) override { log->push_back(std::move(text)); }
    };
    ApplicationFixture fixture;
    fixture.app.SetClipboardText("user-1234567890");
    EXPECT_EQ(fixture.app.ClipboardText(), "user-1234567890");

    std::vector<std::string> written;
    fixture.app.SetClipboard(std::make_unique<RecordingClipboard>(&written));
    fixture.app.SetClipboardText("copied");
    EXPECT_EQ(written, std::vector<std::string>{"copied"});
    EXPECT_EQ(fixture.app.ClipboardText(), "from backend");
}

// What `landrix --data-dir DIR --headless --frames N` sets up: everything saved lands in DIR.
TEST(Application, TheDataDirOptionHoldsEverythingTheApplicationWrites) {
    TempDir dir;
    const std::string data = (dir / "chosen").string();
    const auto options = ParseCommandLine({"--data-dir", data, "--headless", "--frames", "3"});
    ASSERT_TRUE(options.DataDirectory);
    {
        // Asking for the device identifier creates device_id and saving the preferences creates
        // prefs.json. Along with the folder itself, these are the only entries the final listing
        // may show.
        Application app(ApplicationSettings{.DataDirectory = *options.DataDirectory});
        (void)app.Device().UniqueIdentifier();
        app.Preferences().SetInt("DebugMenu.Tab", 2);
        ASSERT_TRUE(app.Preferences().Save());
    }
    EXPECT_EQ(Tree(dir.Path()), (std::vector<std::string>{"chosen", "chosen/device_id", "chosen/prefs.json"}));
}

TEST(CommandLine, ReadsTheEngineOptions) {
    // The directory contains a blank to show that one argument stays one value.
    const auto options = ParseCommandLine({"--headless", "--frames", "12", "--data-dir", "/tmp/x y"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Frames, 12);
    EXPECT_EQ(options.DataDirectory, fs::path("/tmp/x y"));
    EXPECT_FALSE(options.Help);

    // The size is split at the "x" into width 720 and height 1280. --frames is given as well
    // because --screenshot is rejected without it.
    const auto window = ParseCommandLine({"--window", "720x1280", "--frames", "5", "--screenshot", "shot.png"});
    EXPECT_EQ(window.WindowWidth, 720);
    EXPECT_EQ(window.WindowHeight, 1280);
    EXPECT_EQ(window.Screenshot, fs::path("shot.png"));
    EXPECT_EQ(ParseCommandLine({"--backend", "http://127.0.0.1:9000/"}).Backend, "http://127.0.0.1:9000/");

    const auto defaults = ParseCommandLine(std::vector<std::string_view>{});
    EXPECT_FALSE(defaults.Headless);
    EXPECT_FALSE(defaults.Frames);
    EXPECT_FALSE(defaults.DataDirectory);
    EXPECT_FALSE(defaults.Screenshot);
    EXPECT_FALSE(defaults.Backend);
    EXPECT_EQ(defaults.WindowWidth, 540);
    EXPECT_EQ(defaults.WindowHeight, 960);
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
}

TEST(CommandLine, RejectsMalformedArgumentsByName) {
    // Each case pairs the arguments with a text the error message must contain. That is the bad
    // value where there is one, as with "3x", and the option's name where the value is missing or
    // empty. For combinations it is the option at odds: a screenshot without a frame count names
    // --frames, and one together with --headless names --headless.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-1"}, "-1"},
        {{"--frames", "3x"}, "3x"},
        {{"--frames", ""}, "--frames"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--window"}, "--window"},
        {{"--window", "540"}, "540"},
        {{"--window", "0x960"}, "0x960"},
        {{"--window", "540x"}, "540x"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot", "a.png"}, "--frames"},
        {{"--headless", "--frames", "3", "--screenshot", "a.png"}, "--headless"},
        {{"--backend"}, "--backend"},
        {{"--backend", ""}, "--backend"},
    };
    for (const auto& [arguments, named] : cases) {
        // Only CommandLineError is caught, so an exception of another type escapes and fails the
        // test.
        try {
            (void)ParseCommandLine(arguments);
            ADD_FAILURE() << "accepted " << named;
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace landrix
