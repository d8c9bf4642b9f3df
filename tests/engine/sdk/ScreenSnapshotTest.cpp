/*
 * Tests the path of a screen snapshot, from the blur alone up to the reading back of a frame.
 * FastBlur gets small textures whose results can be worked out by hand. The effect gets a read
 * back that the test completes when it likes, and the platform read back runs on a loop stepped by
 * hand. The tasks are not awaited: the tests look at their state before and after the step that
 * should finish them.
 */
#include <gtest/gtest.h>

#include "engine/async/CompletionSource.h"
#include "engine/sdk/ScreenSnapshot/FastBlur.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/sdk/ScreenSnapshot/PlatformFrameReadBack.h"
#include "engine/sdk/ScreenSnapshot/ScreenSnapshotEffect.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

Texture Filled(int width, int height, Color32 color) {
    Texture texture(width, height);
    texture.Fill(color);
    return texture;
}

TEST(FastBlur, AFlatPictureStaysFlatAtAQuarterOfItsPixels) {
    const Texture source = Filled(40, 30, Color32(200, 100, 50, 255));
    const auto blurred = FastBlur(source, SnapshotSettings());
    ASSERT_EQ(blurred->Width(), 20);
    ASSERT_EQ(blurred->Height(), 15);
    EXPECT_EQ(blurred->Filter(), FilterMode::Bilinear);
    for (const Color32 pixel : blurred->Pixels()) EXPECT_EQ(pixel, Color32(200, 100, 50, 255));
}

TEST(FastBlur, SpreadsAnEdgeOverTheBoxAndKeepsTheFarSidesUntouched) {
    // Left half black, right half white.
    Texture source(64, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 32; x < 64; ++x) source.SetPixel(x, y, Color32(255, 255, 255, 255));
    // Halving puts the edge between columns 15 and 16 of a row of 32. Column 11 reaches no further
    // than 15 and stays black, column 20 no further back than 16 and stays white.
    const auto blurred = FastBlur(source, SnapshotSettings());
    // Two passes of a five-wide box reach four pixels of the halved picture to either side.
    std::vector<int> row;
    for (int x = 0; x < 32; ++x) row.push_back(blurred->GetPixel(x, 2).r);
    EXPECT_EQ(row[11], 0);
    EXPECT_EQ(row[20], 255);
    for (int x = 12; x < 20; ++x) EXPECT_LT(row[static_cast<std::size_t>(x)], row[static_cast<std::size_t>(x + 1)]);
    // The two columns beside the edge mirror each other: 10/25 and 15/25 of white, 102 + 153. A
    // box shifted to one side would break the sum.
    EXPECT_EQ(row[15] + row[16], 255);

    SnapshotSettings none;
    // Without passes only the halving is left. Each pair of source columns lies on one side of the
    // edge, so it stays hard.
    none.BlurIterations = 0;
    const auto shrunk = FastBlur(source, none);
    EXPECT_EQ(shrunk->GetPixel(15, 2).r, 0);
    EXPECT_EQ(shrunk->GetPixel(16, 2).r, 255);
}

TEST(FastBlur, TintsByTheColourWeighedByItsAlpha) {
    const Texture source = Filled(4, 4, Color32(200, 100, 50, 255));
    SnapshotSettings settings;
    EXPECT_EQ(FastBlur(source, settings)->GetPixel(0, 0), Color32(200, 100, 50, 255));
    // At full weight the tint multiplies each channel: 200 * 0.5, 100 * 1, 50 * 0.
    settings.TintColor = Color(0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(FastBlur(source, settings)->GetPixel(0, 0), Color32(100, 100, 0, 255));
    // Half the weight lands midway between plain and tinted: 200 and 100 give 150, 50 and 0 give
    // 25.
    settings.ColorFactor = 0.5f;
    EXPECT_EQ(FastBlur(source, settings)->GetPixel(0, 0), Color32(150, 100, 25, 255));
}

// Every read returns the task of the one source, so the test decides when the frame arrives.
struct ScriptedReadBack final : IFrameReadBack {
    Task<std::shared_ptr<Texture>> ReadNextFrame(CancellationToken) override {
        ++reads;
        return frame.GetTask();
    }
    CompletionSource<std::shared_ptr<Texture>> frame;
    int reads = 0;
};

TEST(ScreenSnapshotEffect, BlursTheNextFrameReadBackAndKeepsIt) {
    ScriptedReadBack readBack;
    ScreenSnapshotEffect effect(readBack);
    auto snapshot = effect.TakeSnapshot(SnapshotSettings(), {});
    EXPECT_EQ(readBack.reads, 1);
    EXPECT_FALSE(snapshot.IsCompleted());
    // The blur runs as part of this call; no loop has to turn before the snapshot is complete.
    readBack.frame.TrySetResult(std::make_shared<Texture>(Filled(8, 8, Color32(10, 20, 30, 255))));
    ASSERT_TRUE(snapshot.IsCompleted());
    const auto texture = snapshot.GetResult();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->GetPixel(2, 2), Color32(10, 20, 30, 255));
    EXPECT_EQ(effect.LastTexture(), texture);

    // No window, no picture.
    ScriptedReadBack empty;
    ScreenSnapshotEffect windowless(empty);
    auto none = windowless.TakeSnapshot(SnapshotSettings(), {});
    empty.frame.TrySetResult(nullptr);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.GetResult(), nullptr);
}

TEST(PlatformFrameReadBack, ReadsTheSceneAtTheEndOfTheNextFrameAndGivesNoneWithoutPixels) {
    testing::ManualLoop loop;
    HeadlessPlatform platform;
    int builds = 0;
    PlatformFrameReadBack readBack(platform, [&](DrawList&) { ++builds; });
    auto read = readBack.ReadNextFrame({});
    EXPECT_FALSE(read.IsCompleted());
    // Asking for a frame does not build the scene yet; that waits for the loop.
    EXPECT_EQ(builds, 0);
    loop.Frame();
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(read.GetResult(), nullptr);

    CancellationTokenSource cts;
    auto cancelled = readBack.ReadNextFrame(cts.Token());
    // Cancelled before its frame, the read ends without building the scene, so the count stays at
    // 1.
    cts.Cancel();
    loop.Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace landrix
