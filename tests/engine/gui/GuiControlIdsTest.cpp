/*
 * Checks that control ids stay the same from one pass to the next. Each pass starts with
 * BeginPass, and Next then builds an id from the kind, the name and how often that pair has
 * occurred so far, not from the position in the pass.
 */
#include "engine/gui/GuiControlIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace landrix {
namespace {

struct Control {
    GuiElementKind Kind;
    const char* Name;
};

// Runs one whole pass on a fresh counter, so equal ids from two calls cannot come from shared
// state.
std::vector<std::string> IdsOf(const std::vector<Control>& pass) {
    GuiControlIds ids;
    ids.BeginPass();
    std::vector<std::string> out;
    for (const auto& control : pass) out.push_back(ids.Next(control.Kind, control.Name));
    return out;
}

TEST(GuiControlIds, AControlKeepsItsIdWhenOtherControlsComeAndGo) {
    const auto before = IdsOf({{GuiElementKind::Button, "Save"},
                               {GuiElementKind::TextField, "Name"},
                               {GuiElementKind::Button, "Save"}});
    // Adds a button in front and a label named like the text field. Neither shifts an id, as each
    // kind and name pair is counted apart: the last "Save" is the second one in both passes.
    const auto after = IdsOf({{GuiElementKind::Button, "Reset"},
                              {GuiElementKind::Label, "Name"},
                              {GuiElementKind::Button, "Save"},
                              {GuiElementKind::TextField, "Name"},
                              {GuiElementKind::Button, "Save"}});
    EXPECT_EQ(after[2], before[0]);
    EXPECT_EQ(after[3], before[1]);
    EXPECT_EQ(after[4], before[2]);
}

TEST(GuiControlIds, SameNamesAreToldApartByKindAndOccurrence) {
    const auto ids = IdsOf({{GuiElementKind::Button, "Sound"},
                            {GuiElementKind::Toggle, "Sound"},
                            {GuiElementKind::Button, "Sound"}});
    // Differs by kind alone, while the next pair differs only by occurrence.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
    EXPECT_NE(ids[1], ids[2]);
}

TEST(GuiControlIds, EachPassCountsFromTheStart) {
    GuiControlIds ids;
    ids.BeginPass();
    const std::string first = ids.Next(GuiElementKind::Slider, "Volume");
    // Without this reset the second "Volume" would count as another occurrence and get a different
    // id.
    ids.BeginPass();
    EXPECT_EQ(ids.Next(GuiElementKind::Slider, "Volume"), first);
}

}  // namespace
}  // namespace landrix
