#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "support/RenderScenes.h"
#include "support/ScopedScreen.h"

namespace landrix {
inline void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << "{" << rect.X << ", " << rect.Y << ", " << rect.Width << ", " << rect.Height << "}";
}
}  // namespace landrix

namespace landrix::testing {

// A scene on a 540 x 960 screen and a builder to draw it.
class RenderFixture : public ::testing::Test {
protected:
    testing::ScopedScreen scopedScreen{540, 960};
    ManualLoop loop;
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    DrawListBuilder builder;
    DrawList list;

    const DrawList& Build() {
        builder.Build(list);
        return list;
    }

    // What the frame draws, in order, by colour: "clear #rrggbb" for clears and "#rrggbb" for
    // triangles, repeats of the same colour in a row said once.
    std::vector<std::string> Sequence() const;
    // The window-pixel box around every vertex of the colour.
    PixelRect BoxOf(Color32 color) const;
    // The number of triangles whose first corner has the colour.
    int TrianglesOf(Color32 color) const;
    // The clip of the first command drawing a triangle of the colour.
    PixelRect ClipOf(Color32 color) const;
};

std::string Hex(Color32 color);

}  // namespace landrix::testing
