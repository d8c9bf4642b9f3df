// The editor markers the records carry, read back from their descriptions: the JSON layer, the
// configuration editor and the inspector all read them from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "Scripts/CoreGame/Configs/CoreGameTypes.h"
#include "core/Core/App/Conditions/CompositeConditionData.h"
#include "core/Core/CoreTypes.h"
#include "engine/meta/FieldAttributes.h"
#include "engine/meta/TypeOf.h"

namespace landrix {
namespace {

using NameBy = ElementNameByAttribute::MemberType;

// Each row pairs a list member with the kind of lookup its marker asks for and the name it looks
// up. Both registrations run before the table is built, because its rows bind the descriptions
// that TypeOf returns.
TEST(EditorMarkers, ListsNameTheirElementsAsTheirRecordsDeclare) {
    RegisterCoreTypes();
    RegisterCoreGameTypes();
    struct Case {
        // A reference, so a row looks at the shared description and not at a copy; the description
        // has to outlive the table.
        const TypeDescription& record;
        const char* member;
        NameBy by;
        const char* name;
    };
    const std::vector<Case> cases = {
        {TypeOf<BoardStep>(), "Figures", NameBy::PropertyInItem, "Editor_GetElementNameByString"},
        {TypeOf<BoardStep>(), "Reliefs", NameBy::PropertyInItem, "Editor_GetElementNameByString"},
        {TypeOf<BoardStep>(), "FiguresForBuildings", NameBy::PropertyInItem, "Editor_GetElementNameByString"},
        {TypeOf<BoardStep>(), "Buildings", NameBy::PropertyInItem, "Editor_GetElementNameByString"},
        {TypeOf<BuildingData>(), "RecipeBook", NameBy::PropertyInItem, "Editor_GetElementNameBy"},
        {TypeOf<LevelData>(), "Rewards", NameBy::PropertyInItem, "CurrencyType"},
        {TypeOf<FiguresConfig>(), "Figures", NameBy::PropertyInItem, "FigureType"},
        {TypeOf<BuildingsConfig>(), "Buildings", NameBy::PropertyInItem, "BuildingType"},
        {TypeOf<LevelsConfig>(), "Levels", NameBy::MethodInParent, "Editor_GetLevelName"},
        {TypeOf<LevelData>(), "BoardStepsCollections", NameBy::MethodInParent, "Editor_GetStepName"},
        {TypeOf<LevelData>(), "ReviveSteps", NameBy::MethodInParent, "Editor_GetStepName"},
    };
    for (const Case& c : cases) {
        // Adds record and member, such as "LevelData.Rewards", to a failure, since the checks
        // below share the same lines for every row.
        SCOPED_TRACE(c.record.Name() + "." + c.member);
        const MemberDescription* member = c.record.FindMember(c.member);
        // Fatal, because the next line dereferences the member; a row that fails here ends the
        // test and the rows after it are not tried.
        ASSERT_NE(member, nullptr);
        const auto* marker = member->GetAttribute<ElementNameByAttribute>();
        ASSERT_NE(marker, nullptr);
        // The kind is compared along with the name, because a right name under the wrong kind
        // would be looked up in the wrong place.
        EXPECT_EQ(marker->Type, c.by);
        EXPECT_EQ(marker->MemberName, c.name);
    }
}

TEST(EditorMarkers, StepListsAreNumberedAndConditionListsHoldAnyConditionButAComposite) {
    RegisterCoreTypes();
    RegisterCoreGameTypes();
    const auto* steps = TypeOf<BoardStepsCollectionConfig>().FindMember("Steps")->GetAttribute<NamedArrayAttribute>();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->ItemName, "Step");
    // The first step sits at index 0 in the list but is numbered 1.
    EXPECT_EQ(steps->StartingItemNumber, 1);
    EXPECT_FALSE(steps->CustomFormatStringProvided);

    const auto* conditions =
        TypeOf<CompositeConditionData>().FindMember("_conditionsData")->GetAttribute<PolyElementAttribute>();
    ASSERT_NE(conditions, nullptr);
    // Compares addresses, so it holds only while TypeOf gives the same description object for a
    // type each time.
    EXPECT_EQ(conditions->BaseType, &TypeOf<BaseStaticConditionData>());
    // The whole list is compared: a second excluded type would fail the test just as a missing one
    // would.
    EXPECT_EQ(conditions->ExcludeTypes, std::vector<const TypeDescription*>{&TypeOf<CompositeConditionData>()});
}

}  // namespace
}  // namespace landrix
