/*
 * Checks which recipe rows the hint view builds for a level goal, and that a new goal replaces the
 * old rows. Rows are made by a factory from a registered prefab and a small picture configuration,
 * then placed under the view's root. Rows() reads them back as pairs of sprite names, in child
 * order. Replaced rows leave the hierarchy at the end of a frame, so the tests step the loop by
 * hand.
 */
#include "Scripts/CoreGame/UI/HintChainHelpView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/UIGameCoreConfig.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "support/ManualLoop.h"

namespace landrix::testing {
namespace {

// A configuration that pictures food and stone only.
UIGameCoreConfig TwoRecipes() {
    UIGameCoreConfig config;
    // Food is listed twice on purpose: the first entry, the windmill, has to win over the sawmill.
    // Water and wood have no entry of their own.
    config.ResourceViewInfos = {
        {ResourceType::Food, "Sprites/Buildings/Windmill", "Sprites/Relief/Plain", "Sprites/Resources/Food"},
        {ResourceType::Stone, "Sprites/Buildings/Quarry", "Sprites/Relief/Mountains", "Sprites/Resources/Stone"},
        {ResourceType::Food, "Sprites/Buildings/Sawmill", "Sprites/Relief/Forest", "Sprites/Resources/Wood"},
    };
    return config;
}

LevelGoalData Goal(std::vector<ResourceType> types) {
    LevelGoalData goal;
    for (const auto type : types) goal.ResourceToCollect.push_back({type, 5});
    return goal;
}

// Registration has to come before the load, which looks the prefab up under the same key.
AssetHandle<Prefab> RegisteredRow(AssetCatalog& catalog) {
    ReceiptWidgetView::RegisterTemplate(catalog, ReceiptWidgetView::TemplateKey);
    return catalog.LoadAsset<Prefab>(ReceiptWidgetView::TemplateKey);
}

class HintChainHelpViewTest : public ::testing::Test {
protected:
    HintChainHelpViewTest() {
        scenes.CreateScene("Level");
        GameObject& object = GameObject::Create("Help");
        root = &object.AddComponent<RectTransform>();
        view = &object.AddComponent<HintChainHelpView>();
        // The root is the view's own object, so the rows become its direct children and Rows() can
        // walk them by index.
        view->_receiptsRoot = &root->GetTransform();
        view->Construct(factory);
    }

    // The rows under the root that still show, as their resource pictures' names.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < root->GetTransform().ChildCount(); ++i) {
            GameObject& row = root->GetTransform().GetChild(i).GetGameObject();
            // Rows of an earlier goal can still be children until the frame ends, so inactive ones
            // are passed over.
            if (!row.ActiveSelf()) continue;
            const auto* receipt = row.GetComponent<ReceiptWidgetView>();
            // A child without the recipe component gives a readable text, so the comparison fails
            // with a message instead of following a null pointer.
            rows.push_back(receipt ? receipt->_buildingIcon->GetSprite()->Name + " " +
                                         receipt->_resourceIcon->GetSprite()->Name
                                   : "not a recipe row");
        }
        return rows;
    }

    // The order matters: the row template is loaded from the catalog, and the factory takes the
    // configuration and the loaded prefab, so each must be declared before what uses it.
    ManualLoop loop;
    SceneManager scenes{loop.loop};
    AssetCatalog catalog;
    AssetHandle<Prefab> rowTemplate = RegisteredRow(catalog);
    UIGameCoreConfig config = TwoRecipes();
    ReceiptWidgetView::Factory factory{config, *rowTemplate.Result()};
    RectTransform* root = nullptr;
    HintChainHelpView* view = nullptr;
};

TEST_F(HintChainHelpViewTest, ShowsOneRowPerPicturedGoalResourceInTheGoalsOrderWithTheFirstPicture) {
    // Water has no picture and gets no row. The other two keep the goal's order, stone before
    // food, although the configuration lists food first.
    view->Initialize(Goal({ResourceType::Stone, ResourceType::Water, ResourceType::Food}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Sprites/Buildings/Quarry Sprites/Resources/Stone",
                                                "Sprites/Buildings/Windmill Sprites/Resources/Food"}));
}

TEST_F(HintChainHelpViewTest, ANewGoalReplacesTheRowsOfTheLastOne) {
    view->Initialize(Goal({ResourceType::Stone, ResourceType::Food}));
    loop.Frame();
    view->Initialize(Goal({ResourceType::Food}));
    // Checked before the next frame, so the old rows must already be hidden at this point, even if
    // they are still children.
    EXPECT_EQ(Rows(), std::vector<std::string>{"Sprites/Buildings/Windmill Sprites/Resources/Food"});
    loop.Frame();
    EXPECT_EQ(root->GetTransform().ChildCount(), 1) << "the old rows are gone after the frame";
}

}  // namespace
}  // namespace landrix::testing
