/*
 * Makes a small, blurred, tinted copy of a texture on the CPU. Reduce averages the source into a
 * float picture, BoxPass smooths it along one axis at a time, and FastBlur tints the result and
 * turns it back into bytes. Channels stay floats until that last step, so repeated passes don't
 * pile up rounding errors.
 */
#include "engine/sdk/ScreenSnapshot/FastBlur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace landrix {
namespace {

// Channels as floats, row by row from the top.
struct Picture {
    int Width;
    int Height;
    std::vector<std::array<float, 4>> Pixels;

    std::array<float, 4>& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    const std::array<float, 4>& Clamped(int x, int y) const {
        x = std::clamp(x, 0, Width - 1);
        y = std::clamp(y, 0, Height - 1);
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
};

// Whole blocks set the size, so a remainder is left out: 5 pixels at rate 2 give 2 columns, from
// source columns 0 to 3, and column 4 is not read. A side shorter than the rate still gives one
// pixel, averaged over the pixels that exist.
Picture Reduce(const Texture& source, int rate) {
    rate = std::max(rate, 1);
    Picture picture{std::max(source.Width() / rate, 1), std::max(source.Height() / rate, 1), {}};
    picture.Pixels.assign(static_cast<std::size_t>(picture.Width * picture.Height), {0, 0, 0, 0});
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            std::array<float, 4> sum{0, 0, 0, 0};
            int count = 0;
            for (int sy = y * rate; sy < std::min((y + 1) * rate, source.Height()); ++sy) {
                for (int sx = x * rate; sx < std::min((x + 1) * rate, source.Width()); ++sx) {
                    const Color32 c = source.GetPixel(sx, sy);
                    sum = {sum[0] + c.r, sum[1] + c.g, sum[2] + c.b, sum[3] + c.a};
                    ++count;
                }
            }
            for (auto& channel : sum) channel /= static_cast<float>(std::max(count, 1));
            picture.At(x, y) = sum;
        }
    }
    return picture;
}

// One pass of a box of the radius along x (dx 1) or y (dy 1).
Picture BoxPass(const Picture& in, int radius, int dx, int dy) {
    // Writes go to a separate picture, because later pixels still need the unblurred neighbours
    // from in.
    Picture out{in.Width, in.Height, in.Pixels};
    const float taps = static_cast<float>(2 * radius + 1);
    for (int y = 0; y < in.Height; ++y) {
        for (int x = 0; x < in.Width; ++x) {
            std::array<float, 4> sum{0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const auto& c = in.Clamped(x + k * dx, y + k * dy);
                for (int i = 0; i < 4; ++i) sum[static_cast<std::size_t>(i)] += c[static_cast<std::size_t>(i)];
            }
            for (auto& channel : sum) channel /= taps;
            out.At(x, y) = sum;
        }
    }
    return out;
}

// Adding a half before the cast, which truncates, rounds to the nearest value.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

}  // namespace

std::shared_ptr<Texture> FastBlur(const Texture& source, const SnapshotSettings& settings) {
    Picture picture = Reduce(source, settings.ReductionRate);
    // The defaults give 1 × 2 = 2, a box 5 pixels wide. A zero radius skips the blur but not the
    // shrinking or the tint.
    const int radius = std::max(settings.BlurFactor, 0) * std::max(settings.SamplingRate, 1);
    for (int i = 0; i < settings.BlurIterations && radius > 0; ++i) {
        // A pass along x and then one along y equal a full square box, at 5 + 5 reads a pixel
        // instead of 25 for radius 2.
        picture = BoxPass(BoxPass(picture, radius, 1, 0), radius, 0, 1);
    }
    const Color tint = settings.TintColor;
    const float weight = std::clamp(tint.a * settings.ColorFactor, 0.0f, 1.0f);
    // Weight 0 gives a factor of 1 and leaves the colour as it was; weight 1 multiplies by the
    // full tint. A red tint of 0.5 at weight 0.5 gives 1 - 0.5 × 0.5 = 0.75.
    const std::array<float, 3> multiply{1.0f + (tint.r - 1.0f) * weight, 1.0f + (tint.g - 1.0f) * weight,
                                        1.0f + (tint.b - 1.0f) * weight};
    std::vector<Color32> pixels;
    pixels.reserve(picture.Pixels.size());
    for (const auto& c : picture.Pixels) {
        pixels.emplace_back(ToByte(c[0] * multiply[0]), ToByte(c[1] * multiply[1]), ToByte(c[2] * multiply[2]),
                            ToByte(c[3]));
    }
    auto texture = std::make_shared<Texture>(picture.Width, picture.Height, source.Name() + " (blurred)");
    texture->SetPixels(std::move(pixels));
    texture->SetFilter(settings.Filter);
    return texture;
}

}  // namespace landrix
