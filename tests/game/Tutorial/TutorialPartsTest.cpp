// The tutorial's smaller parts: the press filter, the object register, comparisons, the progress
// file.

#include <gtest/gtest.h>

#include <string>

#include "Scripts/CoreIntegration/GameTypes.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/UI/MathComparison.h"
#include "Scripts/Tutorial/UI/RaycastFilter.h"
#include "Scripts/Tutorial/UI/TutorialObject.h"
#include "Scripts/Tutorial/UI/TutorialObjectsRegister.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"

namespace landrix::testing {
namespace {

// Checks four small parts of the tutorial, each against objects built by hand in the test. The
// fixture sets a fixed 540 × 960 screen, a manual loop and an empty scene, so that areas can be
// given in plain pixels and a destroyed object goes when the test runs a frame. The filter,
// register and pointer tests build components on it; the comparison and progress tests need no
// scene and stand outside the fixture.
class TutorialPartsTest : public ::testing::Test {
protected:
    TutorialPartsTest() { Screen::SetResolution(540, 960); }
    // The resolution is set through static calls, so it would carry over into the next test if it
    // were not reset here.
    ~TutorialPartsTest() override { Screen::Reset(); }

    ManualLoop loop;
    // The scene manager is built on the loop and the scene on the manager, so these three members
    // must stay in this order.
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Parts");
};

TEST_F(TutorialPartsTest, TheFilterLetsPressesThroughOnlyInsideTheMarkedAreaUntilItIsReset) {
    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    RectTransform& full = UiKit::Stretch(canvasObject.GetTransform(), "Filter");
    auto& filter = full.GetGameObject().AddComponent<RaycastFilter>();
    // Its default rectangle: 40 × 40 around (100, 100).
    filter._maskTransform = &UiKit::Rect(full, "Mask", Vec2(0, 0), Vec2(100, 100), Vec2(40, 40));
    // With the pivot in the middle, the anchored position is the centre of the mask: 40 × 40 at
    // (100, 100) covers 80 to 120 on both axes.
    filter._maskTransform->SetPivot(Vec2(0.5f, 0.5f));
    filter._maskTransform->SetAnchoredPosition(Vec2(100, 100));
    filter.ResetFilterArea();

    // A centre of (300, 500) and a size of (200, 100) give x from 200 to 400 and y from 450 to
    // 550. Raycast answers true where the filter takes the press and false where it lets it
    // through, so (399, 549) passes and (401, 500) is stopped.
    filter.UpdateFilterArea(ClickArea(Vec3(300, 500, 0), Vec2(200, 100)), RaycastFilter::FilterMode::BlockRaycastsOutsideMask);
    EXPECT_FALSE(filter.Raycast(Vec2(300, 500), nullptr));
    EXPECT_FALSE(filter.Raycast(Vec2(399, 549), nullptr));
    EXPECT_TRUE(filter.Raycast(Vec2(401, 500), nullptr));
    EXPECT_TRUE(filter.Raycast(Vec2(100, 100), nullptr));

    // The reset brings back both the default rectangle and the opposite mode: now the inside of
    // the mask blocks. (125, 100) lies 5 past its right edge at 120 and passes.
    filter.ResetFilterArea();
    EXPECT_EQ(filter.Mode(), RaycastFilter::FilterMode::BlockRaycastsInsideMask);
    EXPECT_TRUE(filter.Raycast(Vec2(100, 100), nullptr));
    EXPECT_FALSE(filter.Raycast(Vec2(300, 500), nullptr));
    EXPECT_FALSE(filter.Raycast(Vec2(125, 100), nullptr));
}

TEST_F(TutorialPartsTest, TheRegisterReportsScriptErrorsAndKeepsTheFirstOfTwoObjectsWithOneId) {
    LogCapture log;
    TutorialObjectsRegister objects;
    auto& first = GameObject::Create("First").AddComponent<TutorialButtonObject>();
    first._tutorialObjectId = "Play";
    first.Construct(&objects);
    auto& second = GameObject::Create("Second").AddComponent<TutorialButtonObject>();
    second._tutorialObjectId = "Play";
    second.Construct(&objects);
    auto& unnamed = GameObject::Create("Unnamed").AddComponent<TutorialButtonObject>();
    // No id is set here, and the default one is treated as the reserved id none, which is refused.
    unnamed.Construct(&objects);
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialObjectsRegister cannot register Second with id Play, cause its id is duplicate!"));
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialObjectsRegister cannot register Unnamed with id none, cause its id is none!"));

    // The rejected duplicate going does not take the live object's entry with it.
    Object::Destroy(&second.GetGameObject());
    loop.Frame();
    TutorialButtonObject* found = nullptr;
    EXPECT_TRUE(objects.TryGetTutorialObject("Play", found));
    EXPECT_EQ(found, &first);
    // The id is known, but the object behind it is not of the type asked for, so the lookup has to
    // fail.
    ITutorialClickArea* area = nullptr;
    EXPECT_FALSE(objects.TryGetTutorialObject("Play", area));

    // Looking up none fails silently, while an unknown id fails with an error. The count taken
    // before the first lookup tells the two apart.
    const auto errors = log.Entries().size();
    EXPECT_FALSE(objects.TryGetTutorialObject("none", found));
    EXPECT_EQ(log.Entries().size(), errors);
    EXPECT_FALSE(objects.TryGetTutorialObject("Missing", found));
    EXPECT_TRUE(log.Contains(LogType::Error, "TutorialObjectsRegister cannot find object with id Missing!"));

    // The owner of the entry goes this time, so the id must no longer lead to a destroyed object.
    Object::Destroy(&first.GetGameObject());
    loop.Frame();
    EXPECT_FALSE(objects.TryGetTutorialObject("Play", found));
}

TEST_F(TutorialPartsTest, ThePointerOfAnObjectIsOffsetInCanvasUnitsScaled) {
    TutorialObjectsRegister objects;
    auto& object = GameObject::Create("Target").AddComponent<TutorialHighlightableButtonObject>();
    object.GetTransform().SetPosition(Vec3(10, 20, 0));
    object._tutorialObjectId = "Target";
    object._pointerOffset = Vec3(0, 50, 0);
    // With null as the second argument the offset is added as it is: (10, 20) plus (0, 50) gives
    // (10, 70).
    object.Construct(&objects, nullptr);
    EXPECT_EQ(object.GetPointerScreenPosition(), Vec3(10, 70, 0));
}

// One row reads as "current type compared", with holds as the expected answer.
struct ComparisonCase {
    float current;
    ComparisonType type;
    float compared;
    bool holds;
};

TEST(MathComparisonTest, ComparesWithApproximateEquality) {
    // The float nearest to 5.000001 differs from 5, yet the pair counts as equal, so NotEqualTo is
    // false; 5.1 is far enough away. In the last row the type is a number cast to the enum, and
    // the answer is false although both values are 1.
    const ComparisonCase cases[] = {
        {5, ComparisonType::EqualTo, 5, true},
        {5, ComparisonType::GreaterThanOrEqualTo, 5, true},
        {5, ComparisonType::GreaterThan, 5, false},
        {5, ComparisonType::NotEqualTo, 5.000001f, false},
        {5, ComparisonType::NotEqualTo, 5.1f, true},
        {4, ComparisonType::LessThan, 5, true},
        {5, ComparisonType::LessThanOrEqualTo, 4, false},
        {150, ComparisonType::GreaterThanOrEqualTo, 100, true},
        {0, ComparisonType::EqualTo, 0, true},
        {1, static_cast<ComparisonType>(9), 1, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MathComparison::CompareValue(row.current, row.type, row.compared), row.holds)
            << row.current << " " << static_cast<int>(row.type) << " " << row.compared;
    }
}

TEST(StepsCompletedProfileTest, AFreshFileHoldsThreeEmptyMembersAndTheProgressReadsBack) {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterGameTypes();
    StepsCompletedProfile fresh;
    // The whole text is compared, so a renamed, added or reordered member fails here.
    EXPECT_EQ(Json::ToText(fresh),
              R"({"SaveIdAndCompletedStepsLocale":{},"TutorialsStartTime":{},"CompletedTutorials":[],"Version":null})");

    // The string it returns is the key under which the step is stored, as the lookup of "T" below
    // shows.
    struct Id final : ITutorialSaveId {
        std::string SaveId() const override { return "T"; }
    } id;
    StepsCompletedProfile played;
    played.SetCompletedStep(id, 3);
    // A lower step replaces a higher one: after 3 and then 0 the stored value is 0, not the
    // maximum.
    played.SetCompletedStep(id, 0);
    // Five billion does not fit in 32 bits, so the value reads back intact only if it stays 64
    // bits wide on the way through the text.
    played.TutorialsStartTime["T"] = 5'000'000'000LL;
    played.CompletedTutorials.insert("T");
    StepsCompletedProfile read;
    ASSERT_TRUE(Json::TryPopulateFromText(read, Json::ToText(played)).Ok());
    EXPECT_EQ(read.SaveIdAndCompletedSteps().at("T"), 0);
    EXPECT_EQ(read.TutorialsStartTime.at("T"), 5'000'000'000LL);
    EXPECT_TRUE(read.CompletedTutorials.contains("T"));
}

}  // namespace
}  // namespace landrix::testing
