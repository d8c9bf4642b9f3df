/*
 * Draws frames through the SDL backend, reads them back as textures and judges them against stored
 * PNG images. ScreenshotWindow supplies the pixels; MatchesGolden and DiffersFromGolden load the
 * stored image and hand both to CompareImages, whose counts ImageComparison::Matches turns into a
 * verdict. The same tolerance has to go to both steps, since the first uses its channel limit and
 * the second its fraction. A failed match leaves PNG files behind for a person to look at, while
 * the pixel helpers let a test check single colours without a stored image.
 */
#include "support/sdl/ScreenshotTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/app/Files.h"
#include "engine/platform/sdl/PngFile.h"

namespace landrix::testing {
namespace fs = std::filesystem;

namespace {

// The largest gap over the four channels, alpha included: (10, 20, 30, 255) against (12, 15, 30,
// 255) gives 5.
int ChannelDifference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

fs::path GoldenPath(const std::string& name) {
    return fs::path(LANDRIX_GOLDEN_DIR) / (name + ".png");
}

std::shared_ptr<Texture> LoadGolden(const std::string& name) {
    // With the error code overload a failed file lookup gives false instead of throwing, so it
    // ends as nullptr, just like an absent golden.
    std::error_code error;
    if (!fs::is_regular_file(GoldenPath(name), error)) return nullptr;
    return PngFile::Read(GoldenPath(name), name);
}

}  // namespace

// The cast rounds the allowance down: 640x480 at 0.002 allows 614 pixels, but 20x20 gives 0.8 and
// so allows none.
bool ImageComparison::Matches(const ImageTolerance& tolerance, int pixelCount) const {
    return SameSize && MismatchedPixels <= static_cast<int>(tolerance.MismatchedFraction * pixelCount);
}

ImageComparison CompareImages(const Texture& actual, const Texture& expected, const ImageTolerance& tolerance) {
    ImageComparison result;
    result.SameSize = actual.Width() == expected.Width() && actual.Height() == expected.Height();
    // Equal indices mean the same position only when the sizes agree. On this return the counts
    // stay 0, so SameSize must be checked before they are read.
    if (!result.SameSize) return result;
    for (std::size_t i = 0; i < actual.Pixels().size(); ++i) {
        const int difference = ChannelDifference(actual.Pixels()[i], expected.Pixels()[i]);
        result.LargestDifference = std::max(result.LargestDifference, difference);
        // The limit itself still passes: with the default 16, a difference of 16 is not counted
        // and 17 is. LargestDifference also records gaps within the limit.
        if (difference > tolerance.ChannelDifference) ++result.MismatchedPixels;
    }
    return result;
}

std::shared_ptr<Texture> DiffImage(const Texture& actual, const Texture& expected, const ImageTolerance& tolerance) {
    // Taking the larger of each dimension keeps the area that only one image covers visible in the
    // result.
    const int width = std::max(actual.Width(), expected.Width());
    const int height = std::max(actual.Height(), expected.Height());
    auto diff = std::make_shared<Texture>(width, height, "diff");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 a = actual.GetPixel(x, y);
            const Color32 e = expected.GetPixel(x, y);
            // The bounds tests come first, so a pixel outside either image is red whatever colours
            // were read for it.
            const bool differs = x >= actual.Width() || y >= actual.Height() || x >= expected.Width() ||
                                 y >= expected.Height() || ChannelDifference(a, e) > tolerance.ChannelDifference;
            // Quartering dims the expected colour (200 becomes 50) so that the red stands out;
            // alpha is forced to opaque.
            diff->SetPixel(x, y, differs ? Color32(255, 0, 0, 255)
                                         : Color32(static_cast<std::uint8_t>(e.r / 4), static_cast<std::uint8_t>(e.g / 4),
                                                   static_cast<std::uint8_t>(e.b / 4), 255));
        }
    }
    return diff;
}

std::shared_ptr<Texture> Shifted(const Texture& image, int dx, int dy) {
    auto moved = std::make_shared<Texture>(image.Width(), image.Height(), image.Name() + " shifted");
    // The loop writes only shifted positions, so the fill must come first: with dx = 3, columns 0
    // to 2 keep this black.
    moved->Fill(Color32(0, 0, 0, 255));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) moved->SetPixel(x + dx, y + dy, image.GetPixel(x, y));
    }
    return moved;
}

Color32 PixelAt(const Texture& image, int x, int y) {
    return image.GetPixel(x, y);
}

bool Near(Color32 actual, Color32 expected, int slack) {
    return std::abs(actual.r - expected.r) <= slack && std::abs(actual.g - expected.g) <= slack &&
           std::abs(actual.b - expected.b) <= slack;
}

int CountNear(const Texture& image, PixelRect area, Color32 color, int slack) {
    int count = 0;
    // The far edges are exclusive: X = 10 with Width = 5 covers columns 10 to 14, and a zero width
    // or height counts nothing.
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x) count += Near(image.GetPixel(x, y), color, slack) ? 1 : 0;
    }
    return count;
}

// Members are built in declaration order, so both environment variables are set before SdlPlatform
// is created in the body. Destruction runs in reverse: the platform goes before the application it
// was given, and the variables are released last. Reordering the fields would break this.
ScreenshotWindow::ScreenshotWindow(int width, int height, GuiFonts fonts)
    : _application(std::make_unique<Application>(ApplicationSettings{.DataDirectory = _data.Path()})) {
    SdlPlatformSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.Resizable = false;
    settings.SoftwareRenderer = true;
    settings.Fonts = std::move(fonts);
    _platform = std::make_unique<SdlPlatform>(*_application, settings);
}

std::shared_ptr<Texture> ScreenshotWindow::Draw(const DrawList& frame, const std::function<void(IGui&)>& gui) {
    _platform->Render(frame);
    if (gui) _platform->DrawGui(gui);
    // The read has to come before Present, because SDL treats the back buffer's contents as
    // invalid afterwards. The GUI is drawn after the frame, so it lies on top in the pixels
    // returned.
    auto pixels = _platform->ReadPixels();
    _platform->Present();
    return pixels;
}

GuiFonts ShippedFonts() {
    const fs::path fonts = fs::path(LANDRIX_TEST_ASSETS_DIR) / "Fonts";
    return {fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf"};
}

std::shared_ptr<const FontFile> ShippedFont(const char* name) {
    const std::string bytes = Files::ReadAllText(fs::path(LANDRIX_TEST_ASSETS_DIR) / "Fonts" / name);
    return std::make_shared<FontFile>(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

::testing::AssertionResult MatchesGolden(const Texture& image, const std::string& name,
                                         const ImageTolerance& tolerance) {
    const char* update = std::getenv("LANDRIX_UPDATE_GOLDENS");
    // Only the exact value "1" selects writing; "0" or "true" still compares. This branch returns
    // before any comparison, so such a run passes whatever the image shows.
    if (update && std::string(update) == "1") {
        PngFile::Write(image, GoldenPath(name));
        return ::testing::AssertionSuccess() << "golden written: " << GoldenPath(name);
    }
    const fs::path out(LANDRIX_SCREENSHOT_OUT);
    fs::create_directories(out);
    const fs::path actualPath = out / (name + ".actual.png");
    const auto golden = LoadGolden(name);
    if (!golden) {
        // Without a golden there is nothing to subtract, so only the actual frame is written and
        // no diff.
        PngFile::Write(image, actualPath);
        return ::testing::AssertionFailure() << "no golden " << GoldenPath(name) << "; the frame is in " << actualPath
                                             << " (LANDRIX_UPDATE_GOLDENS=1 makes the golden)";
    }
    const ImageComparison comparison = CompareImages(image, *golden, tolerance);
    const int pixels = image.Width() * image.Height();
    if (comparison.Matches(tolerance, pixels)) return ::testing::AssertionSuccess();
    const fs::path diffPath = out / (name + ".diff.png");
    PngFile::Write(image, actualPath);
    PngFile::Write(*DiffImage(image, *golden, tolerance), diffPath);
    auto failure = ::testing::AssertionFailure();
    if (!comparison.SameSize) {
        failure << fmt::format("size {}x{} against the golden's {}x{}", image.Width(), image.Height(), golden->Width(),
                               golden->Height());
    } else {
        // The allowance repeats the formula in ImageComparison::Matches; change both together or
        // the message will state a limit that was not applied.
        failure << fmt::format("{} of {} pixels differ by more than {} (largest difference {}; {} allowed)",
                               comparison.MismatchedPixels, pixels, tolerance.ChannelDifference,
                               comparison.LargestDifference,
                               static_cast<int>(tolerance.MismatchedFraction * pixels));
    }
    return failure << "; actual " << actualPath << ", diff " << diffPath;
}

bool DiffersFromGolden(const Texture& image, const std::string& name, const ImageTolerance& tolerance) {
    const auto golden = LoadGolden(name);
    // A missing golden counts as different, so a true result alone does not show that one exists.
    // Unlike MatchesGolden, this writes no files and ignores the update variable.
    if (!golden) return true;
    return !CompareImages(image, *golden, tolerance).Matches(tolerance, image.Width() * image.Height());
}

}  // namespace landrix::testing
