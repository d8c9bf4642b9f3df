/*
 * Draws the build information panel into a recording GUI and checks the text of its rows. The
 * information comes from a replaceable resource source, so a test supplies the JSON, or nothing at
 * all, and then reads the rows back after a draw pass.
 */
#include "core/Core/Info/BuildInfoDrawer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Core/Info/BuildInfo.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/app/Application.h"
#include "engine/gui/RecordingGui.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

class BuildInfoDrawerTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path(), .Version = "2.7.1"}};
    Prefs prefs{"DebugMenu"};
    BuildInfoDrawer drawer;
    RecordingGui gui;

    // The source is shared by the whole process, so it is removed before the next test.
    void TearDown() override { BuildInfo::SetResourceSource(nullptr); }

    // The text is captured by value and so outlives the argument; nullopt stands for a resource
    // that does not exist.
    void Use(std::optional<std::string> text) {
        BuildInfo::SetResourceSource([text](std::string_view) { return text; });
    }
    // Runs one draw pass and collects the values in a fixed label order. A row that was not drawn
    // yields "<missing>", so the result has seven entries in any case and indexing it is valid.
    std::vector<std::string> Rows() {
        gui.RunPass([this](IGui&) { EXPECT_EQ(drawer.Draw(prefs), DebugEntryResult::Nothing); });
        std::vector<std::string> rows;
        for (const char* label : {"Version", "Build number", "Environment", "Type", "Distributor", "Branch", "Commit"}) {
            const GuiElement* row = gui.Find(GuiElementKind::TextArea, label);
            rows.push_back(row ? row->Value : "<missing>");
        }
        return rows;
    }
};

TEST_F(BuildInfoDrawerTest, ShowsTheBuildInformationAndMarksBuildsTheServerDidNotMake) {
    const std::string notCi = BuildInfoDrawer::NotMadeByCi;
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::vector<std::string> rows;
    };
    // Without a resource the version falls back to the application's 2.7.1 and the build number to
    // 0. An empty branch marks the distributor and the commit as well, although both are given,
    // while the version, number and types are still shown.
    const Case cases[] = {
        {"valid",
         R"({"VERSION": "1.2.3", "VERSION_CODE": 10203, "BUILD_TYPE": "Release", "ENVIRONMENT": "Stage",
             "DISTRIBUTOR": "store", "BRANCH": "main", "COMMIT": "abc123"})",
         {"1.2.3", "10203", "Stage", "Release", "store", "main", "abc123"}},
        {"missing", std::nullopt, {"2.7.1", "0", "Development", "Development", notCi, notCi, notCi}},
        {"without a branch",
         R"({"VERSION": "1.2.3", "VERSION_CODE": 7, "BUILD_TYPE": "Development", "ENVIRONMENT": "Release",
             "DISTRIBUTOR": "store", "BRANCH": "", "COMMIT": "abc123"})",
         {"1.2.3", "7", "Release", "Development", notCi, notCi, notCi}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.text);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(BuildInfoDrawerTest, TypingIntoARowChangesNothingForTheNextPass) {
    Use(std::nullopt);
    // The first pass draws the rows, the edits are queued after it, and the next pass delivers
    // them.
    Rows();
    gui.EditText("Version", "9.9.9");
    gui.EditText("Branch", "mine");
    Rows();
    // Proves that both edits reached a drawn row; otherwise unchanged values would say nothing.
    EXPECT_TRUE(gui.Unanswered().empty());
    EXPECT_EQ(Rows()[0], "2.7.1");
    EXPECT_EQ(Rows()[5], BuildInfoDrawer::NotMadeByCi);
}

}  // namespace
}  // namespace landrix
