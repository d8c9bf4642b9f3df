/*
 * Ties the names used in content files to members of the board's records and enums, so that the
 * JSON reader and the editors can work on them by name. RegisterCoreGameTypes runs five Describe
 * functions, one per area of the content, once the engine and framework types are done. Records
 * are bound through member pointers, enums through their EnumNameTable, and a level's step
 * collections through a getter and setter that trade shared pointers for names. The only state
 * kept here is the once flag. Registration has to be complete before content is read through these
 * descriptions.
 */
#include "Scripts/CoreGame/Configs/CoreGameTypes.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "core/Core/App/Wallet/Attributes/ConsumableCurrenciesAttribute.h"
#include "core/Core/CoreTypes.h"
#include "engine/json/EngineTypes.h"
#include "engine/meta/Describe.h"
#include "engine/meta/FieldAttributes.h"

namespace landrix {
namespace {

// A level names its step collections; reading makes an empty collection of each name for the
// content reader to link.
std::vector<std::string> NamesOf(const LevelData::StepsCollections& collections) {
    // Keeps order, length and duplicates: the names are the only trace of the links in written
    // content, and a position in this list is the position in the level's queue list.
    std::vector<std::string> names;
    // A null entry is written as an empty name rather than dropped, so the entries after it keep
    // their positions. Read back, it becomes a collection with an empty name, not a null pointer.
    for (const auto& collection : collections) names.push_back(collection ? collection->Name : std::string());
    return names;
}

// The editor names of list elements: by a member of each element, or by a method of the record.
ElementNameByAttribute NamedByItem(std::string member) {
    // The member is given as text, so the compiler does not check it as it checks the member
    // pointers passed to Field. Renaming the member in the element type means changing the string
    // here by hand.
    return ElementNameByAttribute(ElementNameByAttribute::MemberType::PropertyInItem, std::move(member));
}
// Differs from NamedByItem in where the name is looked up: on the record that holds the list, not
// on the element. Step collections need this because their described elements are plain strings,
// which have no members to take a label from.
ElementNameByAttribute NamedByParent(std::string method) {
    return ElementNameByAttribute(ElementNameByAttribute::MemberType::MethodInParent, std::move(method));
}

// The inverse of NamesOf. From {"A", "B", "A"} it makes three separate objects in that order; the
// two "A" entries do not share one until they are linked. Each result holds its name and nothing
// else, so it must not be played before linking.
LevelData::StepsCollections Named(const std::vector<std::string>& names) {
    LevelData::StepsCollections collections;
    for (const auto& name : names) {
        // Made as non-const because the name has still to be set. The push below converts it to
        // the pointer-to-const that StepsCollections holds, after which the collection can't be
        // changed through the level.
        auto named = std::make_shared<BoardStepsCollectionConfig>();
        named->Name = name;
        collections.push_back(std::move(named));
    }
    return collections;
}

// E and N are both deduced from the table, so a caller passes only the described name and the
// table. Returning the builder lets a caller go on chaining, as ConsumableCurrencyType does to add
// its attribute.
template <class E, std::size_t N>
EnumBuilder<E> DescribeEnum(std::string name, const EnumNameTable<E, N>& names) {
    auto builder = Describe<E>(std::move(name));
    // The table is the single source of member names, so what content files use agrees with its
    // Name and Parse. A member missing from the table gets no name here either. The string_view is
    // copied into a string for the builder.
    for (const auto& [member, memberName] : names.Entries) builder.Value(member, std::string(memberName));
    return builder;
}

// The quoted names, here and in the functions below, are the keys content is stored under, while
// the member pointers are checked by the compiler. A C++ member can be renamed freely as long as
// its string stays; changing the string cuts existing content off from the field.
void DescribeFigures() {
    DescribeEnum("FigureType", FigureTypeNames);
    // The template's type is its entry's (the reader copies it across).
    Describe<FigureTemplate>("FigureTemplate")
        .Field("FigureType", &FigureTemplate::FigureType, NonSerialized())
        .Field("Blocks", &FigureTemplate::Blocks)
        .Field("ColliderSize", &FigureTemplate::ColliderSize)
        .Field("DragOffsetPoint", &FigureTemplate::DragOffsetPoint);
    Describe<FigureData>("FigureData")
        .Field("FigureType", &FigureData::FigureType)
        .Field("Prefab", &FigureData::Prefab);
    // LookAtCameraConfig is a record of its own that DescribeBoard describes later, so this
    // description is complete only after the whole registration has run.
    Describe<FiguresConfig>("FiguresConfig")
        .Field("Figures", &FiguresConfig::Figures, NamedByItem("FigureType"))
        .Field("IconHintHeightOffset", &FiguresConfig::IconHintHeightOffset)
        .Field("LookAtCameraConfig", &FiguresConfig::LookAtCameraConfig);
}

void DescribeBoard() {
    DescribeEnum("ReliefType", ReliefTypeNames);
    DescribeEnum("ResourceType", ResourceTypeNames);
    // The one enum here that carries an attribute; it applies to the type itself, so fields of
    // this type, such as a reward's currency, need not repeat it.
    DescribeEnum("ConsumableCurrencyType", ConsumableCurrencyTypeNames).Attributes(ConsumableCurrenciesAttribute());
    Describe<Recipe>("Recipe")
        .Field("SourceReliefType", &Recipe::SourceReliefType)
        .Field("ExchangeRate", &Recipe::ExchangeRate);
    Describe<BuildingData>("BuildingData")
        .Field("BuildingType", &BuildingData::BuildingType)
        .Field("RecipeBook", &BuildingData::RecipeBook, NamedByItem("Editor_GetElementNameBy"))
        .Field("BuildingPrefab", &BuildingData::BuildingPrefab)
        .Field("AffectedRangeHorizontal", &BuildingData::AffectedRangeHorizontal)
        .Field("AffectedRangeVertical", &BuildingData::AffectedRangeVertical)
        .Field("AffectedRangeDiagonal", &BuildingData::AffectedRangeDiagonal);
    // This enum and TileData are nested in AutoTilingUtils but described under their short names,
    // so those names must not be reused for another described type.
    DescribeEnum("PredefinedTileTypes", AutoTilingUtils::PredefinedTileTypesNames);
    Describe<AutoTilingUtils::TileData>("TileData")
        .Field("TileType", &AutoTilingUtils::TileData::TileType)
        .Field("Sprite", &AutoTilingUtils::TileData::Sprite)
        .Field("SpriteRotation", &AutoTilingUtils::TileData::SpriteRotation);
    Describe<AvailableCellHighlightColorData>("AvailableCellHighlightColorData")
        .Field("ReliefType", &AvailableCellHighlightColorData::ReliefType)
        .Field("HighlightColor", &AvailableCellHighlightColorData::HighlightColor);
    // Shared by FiguresConfig and BuildingsConfig, each of which holds its own value under the
    // same key.
    Describe<LookAtCameraConfig>("LookAtCameraConfig")
        .Field("LookAtCameraRotation", &LookAtCameraConfig::LookAtCameraRotation);
    Describe<BuildingsConfig>("BuildingsConfig")
        .Field("Buildings", &BuildingsConfig::Buildings, NamedByItem("BuildingType"))
        .Field("HighlightObjectPrefab", &BuildingsConfig::HighlightObjectPrefab)
        .Field("HighlightObjectOffset", &BuildingsConfig::HighlightObjectOffset)
        .Field("EffectAreaHighlightTilesData", &BuildingsConfig::EffectAreaHighlightTilesData)
        .Field("ResourceHintViewPrefab", &BuildingsConfig::ResourceHintViewPrefab)
        .Field("ResourceHintViewOffset", &BuildingsConfig::ResourceHintViewOffset)
        .Field("AvailableCellHighlightPrefab", &BuildingsConfig::AvailableCellHighlightPrefab)
        .Field("AvailableCellOffset", &BuildingsConfig::AvailableCellOffset)
        .Field("AvailableCellHighlightColorsData", &BuildingsConfig::AvailableCellHighlightColorsData)
        .Field("LookAtCameraConfig", &BuildingsConfig::LookAtCameraConfig);
    // Describes one instantiation of the ItemViewData template, hence a name that says which.
    // Another item type would need its own Describe call and its own name.
    Describe<ItemViewData<ResourceType>>("ResourceItemViewData")
        .Field("ItemType", &ItemViewData<ResourceType>::ItemType)
        .Field("Icon", &ItemViewData<ResourceType>::Icon);
    // ItemsData is inherited from BaseItemViewsConfig, so this member pointer has the base class's
    // type although it is written with the derived one. List order matters: TryGetItemViewData
    // returns the first entry that matches.
    Describe<ResourcesViewsConfig>("ResourcesViewsConfig")
        .Field("ItemsData", &ResourcesViewsConfig::ItemsData);
    Describe<ReliefMeshData>("ReliefMeshData")
        .Field("ReliefType", &ReliefMeshData::ReliefType)
        .Field("BoxMeshes", &ReliefMeshData::BoxMeshes)
        .Field("ReliefMeshes", &ReliefMeshData::ReliefMeshes);
    Describe<ReliefsConfig>("ReliefsConfig").Field("ReliefMeshesData", &ReliefsConfig::ReliefMeshesData);
    Describe<ResourceViewConfigInfo>("ResourceViewConfigInfo")
        .Field("ResourceType", &ResourceViewConfigInfo::ResourceType)
        .Field("BuildingSprite", &ResourceViewConfigInfo::BuildingSprite)
        .Field("BlockSprite", &ResourceViewConfigInfo::BlockSprite)
        .Field("ResourceSprite", &ResourceViewConfigInfo::ResourceSprite);
    Describe<UIGameCoreConfig>("UIGameCoreConfig")
        .Field("ResourceViewInfos", &UIGameCoreConfig::ResourceViewInfos)
        .Field("DelayBeforOpenWinScreen", &UIGameCoreConfig::DelayBeforOpenWinScreen)
        .Field("ReceiptWidgetViewPrefab", &UIGameCoreConfig::ReceiptWidgetViewPrefab);
}

void DescribeQueue() {
    Describe<QueueConfig>("QueueConfig")
        .Field("QueueFigureScale", &QueueConfig::QueueFigureScale)
        .Field("AppearAnimationDuration", &QueueConfig::AppearAnimationDuration)
        .Field("AppearAnimationEase", &QueueConfig::AppearAnimationEase)
        .Field("AppearPositionOffset", &QueueConfig::AppearPositionOffset)
        .Field("MaxQueueSize", &QueueConfig::MaxQueueSize);
    Describe<FigureRotateData>("FigureRotateData")
        .Field("Angle", &FigureRotateData::Angle)
        .Field("Weight", &FigureRotateData::Weight);
    Describe<FiguresInStep>("FiguresInStep")
        .Field("Figure", &FiguresInStep::Figure)
        .Field("Weight", &FiguresInStep::Weight)
        .Field("RotationSettings", &FiguresInStep::RotationSettings);
    Describe<ReliefInStep>("ReliefInStep")
        .Field("Relief", &ReliefInStep::Relief)
        .Field("Weight", &ReliefInStep::Weight);
    // The land is keyed "ReliefType" here but "Relief" in ReliefInStep, so entries can't be copied
    // between the two lists of a step unchanged.
    Describe<BuildingInStep>("BuildingInStep")
        .Field("ReliefType", &BuildingInStep::ReliefType)
        .Field("Count", &BuildingInStep::Count)
        .Field("Weight", &BuildingInStep::Weight);
    // The four lists are bound independently, and reading does not compare them. Whether a step
    // has something to choose from is a matter for CoreGameContentValidator.
    Describe<BoardStep>("BoardStep")
        .Field("Figures", &BoardStep::Figures, NamedByItem("Editor_GetElementNameByString"))
        .Field("Reliefs", &BoardStep::Reliefs, NamedByItem("Editor_GetElementNameByString"))
        .Field("FiguresForBuildings", &BoardStep::FiguresForBuildings, NamedByItem("Editor_GetElementNameByString"))
        .Field("Buildings", &BoardStep::Buildings, NamedByItem("Editor_GetElementNameByString"));
    // The name is the asset's (its file name).
    Describe<BoardStepsCollectionConfig>("BoardStepsCollectionConfig")
        .Field("Name", &BoardStepsCollectionConfig::Name, NonSerialized())
        .Field("Steps", &BoardStepsCollectionConfig::Steps, NamedArrayAttribute("Step", 1, false));
}

void DescribeLevels() {
    Describe<Reward>("Reward").Field("CurrencyType", &Reward::CurrencyType).Field("Count", &Reward::Count);
    Describe<GoalResourceInfo>("GoalResourceInfo")
        .Field("Type", &GoalResourceInfo::Type)
        .Field("Count", &GoalResourceInfo::Count);
    Describe<LevelGoalData>("LevelGoalData")
        .Field("LevelIndex", &LevelGoalData::LevelIndex)
        .Field("ResourceToCollect", &LevelGoalData::ResourceToCollect);
    // BoardSize and BoardMatrix are read as two unrelated fields; the validator is what compares
    // them. A board 6 wide and 5 high needs 30 entries, and entry 8 is cell (8 mod 6, 8 div 6) =
    // (2, 1). The two step lists are properties rather than fields because content holds names
    // where the record holds shared pointers.
    Describe<LevelData>("LevelData")
        .Field("BoardSize", &LevelData::BoardSize)
        .Field("BoardMatrix", &LevelData::BoardMatrix)
        .Field("Rewards", &LevelData::Rewards, NamedByItem("CurrencyType"))
        .Property(
            "BoardStepsCollections",
            [](const LevelData& level) { return NamesOf(level.BoardStepsCollections); },
            [](LevelData& level, std::vector<std::string> names) {
                // Replaces the whole list instead of adding to it, so reading into a level that is
                // already filled leaves none of its old collections behind. It also undoes
                // linking: after any write through this setter the entries hold only names, and
                // the content reader has to link them again.
                level.BoardStepsCollections = Named(names);
            },
            NamedByParent("Editor_GetStepName"))
        .Field("Goal", &LevelData::Goal)
        .Property(
            "ReviveSteps", [](const LevelData& level) { return NamesOf(level.ReviveSteps); },
            [](LevelData& level, std::vector<std::string> names) { level.ReviveSteps = Named(names); },
            NamedByParent("Editor_GetStepName"))
        .Field("ReviveAttemptsCount", &LevelData::ReviveAttemptsCount)
        .Field("FreeReviveAttemptsCount", &LevelData::FreeReviveAttemptsCount)
        .Field("RevivePriceCurrencyType", &LevelData::RevivePriceCurrencyType)
        .Field("RevivePriceCurrencyAmount", &LevelData::RevivePriceCurrencyAmount)
        .Field("IsShowTutorialAfterLevelStart", &LevelData::IsShowTutorialAfterLevelStart);
    // A level's position in Levels is its index, so inserting or reordering entries renumbers
    // those after them. LoseRewardSavePercent is a share from 0 to 1, not a number out of 100:
    // 0.25 keeps a quarter, so a reward of 40 pays 10 on a loss.
    Describe<LevelsConfig>("LevelsConfig")
        .Field("TutorialContextPrefab", &LevelsConfig::TutorialContextPrefab)
        .Field("Levels", &LevelsConfig::Levels, NamedByParent("Editor_GetLevelName"))
        .Field("LoseRewardSavePercent", &LevelsConfig::LoseRewardSavePercent);
}

// Covers what plays out on the board during a turn: line rewards and their hints, blocks collected
// into buildings, burning cells and parachutes. Apart from the line reward settings, these are
// mostly timings, offsets and eases for animation.
void DescribeTurn() {
    Describe<RewardMultiplier>("RewardMultiplier")
        .Field("LinesCount", &RewardMultiplier::LinesCount)
        .Field("Multiplier", &RewardMultiplier::Multiplier);
    Describe<LinesComboConfig>("LinesComboConfig")
        .Field("RewardCurrencyType", &LinesComboConfig::RewardCurrencyType)
        .Field("BaseRewardAmount", &LinesComboConfig::BaseRewardAmount)
        .Field("RewardHintViewOffset", &LinesComboConfig::RewardHintViewOffset)
        .Field("RewardMultipliers", &LinesComboConfig::RewardMultipliers)
        .Field("ComboHintViewOffset", &LinesComboConfig::ComboHintViewOffset)
        .Field("HighlightVfxOffset", &LinesComboConfig::HighlightVfxOffset)
        .Field("VerticalMoveDuration", &LinesComboConfig::VerticalMoveDuration)
        .Field("UIVerticalMoveDistance", &LinesComboConfig::UIVerticalMoveDistance)
        .Field("VerticalMoveEase", &LinesComboConfig::VerticalMoveEase)
        .Field("ScaleDuration", &LinesComboConfig::ScaleDuration)
        .Field("ScaleEase", &LinesComboConfig::ScaleEase)
        .Field("FadeEase", &LinesComboConfig::FadeEase)
        .Field("SingleLineHintTextId", &LinesComboConfig::SingleLineHintTextId)
        .Field("MultiLineHintTextId", &LinesComboConfig::MultiLineHintTextId);
    Describe<CollectBlockInBuildingConfig>("CollectBlockInBuildingConfig")
        .Field("JumpHeight", &CollectBlockInBuildingConfig::JumpHeight)
        .Field("JumpEase", &CollectBlockInBuildingConfig::JumpEase)
        .Field("JumpDuration", &CollectBlockInBuildingConfig::JumpDuration)
        .Field("MoveDuration", &CollectBlockInBuildingConfig::MoveDuration)
        .Field("MoveEase", &CollectBlockInBuildingConfig::MoveEase)
        .Field("OffsetToTargetMove", &CollectBlockInBuildingConfig::OffsetToTargetMove)
        .Field("TargetScale", &CollectBlockInBuildingConfig::TargetScale)
        .Field("ScaleEase", &CollectBlockInBuildingConfig::ScaleEase);
    Describe<BurningCellsConfig>("BurningCellsConfig")
        .Field("BurningJumpHeight", &BurningCellsConfig::BurningJumpHeight)
        .Field("BurningJumpDuration", &BurningCellsConfig::BurningJumpDuration)
        .Field("BurningRotateDuration", &BurningCellsConfig::BurningRotateDuration)
        .Field("BurningScaleDownDuration", &BurningCellsConfig::BurningScaleDownDuration)
        .Field("BurningDelayPerBlock", &BurningCellsConfig::BurningDelayPerBlock)
        .Field("BurningVfxOffset", &BurningCellsConfig::BurningVfxOffset);
    Describe<ParachuteViewData>("ParachuteViewData")
        .Field("ReliefType", &ParachuteViewData::ReliefType)
        .Field("Mesh", &ParachuteViewData::Mesh);
    Describe<ParachuteViewConfig>("ParachuteViewConfig")
        .Field("ParachuteViews", &ParachuteViewConfig::ParachuteViews)
        .Field("BuildingGoUpOffset", &ParachuteViewConfig::BuildingGoUpOffset)
        .Field("BuildingGoUpDuration", &ParachuteViewConfig::BuildingGoUpDuration)
        .Field("BuildingGoUpEase", &ParachuteViewConfig::BuildingGoUpEase)
        .Field("BuildingFlyAwayDirections", &ParachuteViewConfig::BuildingFlyAwayDirections)
        .Field("BuildingFlyAwayDuration", &ParachuteViewConfig::BuildingFlyAwayDuration)
        .Field("BuildingFlyAwayEase", &ParachuteViewConfig::BuildingFlyAwayEase)
        .Field("BufferDistanceToScreenEdge", &ParachuteViewConfig::BufferDistanceToScreenEdge);
}

}  // namespace

// May be called from several places and threads. The first call does the work, callers that arrive
// meanwhile wait for it, and later calls return at once, so on a normal return the types are
// described.
void RegisterCoreGameTypes() {
    static std::once_flag once;
    // If a step throws, the flag stays unset, the exception reaches the caller and the next call
    // starts again from the first step, including types already described. Nothing called in here
    // may call RegisterCoreGameTypes itself, since call_once would then wait on its own unfinished
    // run.
    std::call_once(once, [] {
        RegisterEngineTypes();
        RegisterCoreTypes();
        DescribeFigures();
        DescribeBoard();
        DescribeQueue();
        DescribeLevels();
        DescribeTurn();
    });
}

}  // namespace landrix
