/*
 * Checks the runtime descriptions of C++ types: their kind, members, bases, attributes, enum
 * values and deep copying. Sample types are declared first, then registered through Describe
 * builders, and the tests read them back through TypeOf, TypeRegistry and MemberDescription. The
 * registry is shared by the whole process and refuses a second description, so the fixture
 * registers the common types once before its first test. A type has one description object, which
 * is why many checks compare addresses. Values pass through untyped pointers, so the caller must
 * supply an object of the declaring type and storage of the member's type.
 */
#include "engine/meta/TypeDescription.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/meta/Attributes.h"
#include "engine/meta/Describe.h"
#include "engine/meta/FieldAttributes.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/meta/ValueBox.h"

namespace landrix {
namespace {

// The gap between 2 and 100 leaves values such as 5 without a member, which the lookup by value
// must report as missing.
enum class Terrain : std::uint8_t { None = 0, Plain = 1, Forest = 2, Building = 100 };
enum class Access : std::uint32_t { None = 0, Read = 1, Write = 2 };
enum class Item : std::int32_t { Coin = 0, NoAds = 7 };

// Market takes this as its second base, so casting to it has to move the pointer. The pure virtual
// method is what makes it abstract and impossible to create.
struct IPriced {
    virtual ~IPriced() = default;
    virtual int Price() const = 0;
};

// A stand-in for a declared-requirement marker on a class: several may stand on one class.
class NeedsAttribute : public Attribute {
public:
    explicit NeedsAttribute(const TypeDescription& type) : Type(&type) {}
    bool AllowMultiple() const override { return true; }
    // Not owned: it points at the description passed to the constructor, which must outlive the
    // attribute.
    const TypeDescription* Type;
};

class Structure {
public:
    virtual ~Structure() = default;
    std::string Label = "structure";
    int Level = 1;
};

// Private fields and a property with a private setter, described from inside the class.
class Market : public Structure, public IPriced {
public:
    int Price() const override { return _price; }
    Terrain Ground() const { return _ground; }
    const std::vector<std::string>& Goods() const { return _goods; }

    // A static member because only code inside the class can name the private fields and SetPrice.
    // The order of the Field, Property and Computed calls is the order in which the members are
    // listed later, so moving one changes what the listing test sees.
    static void DescribeType() {
        Describe<Market>("MetaMarket")
            .Base<Structure>()
            .Implements<IPriced>()
            .Attributes(NeedsAttribute(TypeOf<Structure>()), NeedsAttribute(TypeOf<IPriced>()))
            .Field("_goods", &Market::_goods, NonPublic(), MembersNameAttribute("Good"),
                   ElementNameByAttribute(ElementNameByAttribute::MemberType::PropertyInItem, "Name"))
            .Property("Price", &Market::Price, &Market::SetPrice, NonPublicSetter(),
                      ValueRangeAttribute(0, 10), Tooltip("what one visit costs"))
            .Field("_ground", &Market::_ground, NonPublic(), JsonName("GROUND"),
                   EnumConditionAttribute("IsBuildable"))
            .Computed("Summary",
                      [](const Market& market) { return market.Label + "#" + std::to_string(market._price); })
            .Predicate<Terrain>("IsBuildable", [](Terrain terrain) { return terrain != Terrain::Building; });
    }

private:
    // Private, yet reached through the member pointer given to the description; NonPublicSetter
    // records that fact without blocking writes.
    void SetPrice(int price) { _price = price; }

    std::vector<std::string> _goods;
    int _price = 3;
    Terrain _ground = Terrain::Plain;
};

// The virtual destructor lets a unique_ptr to Shape delete a Circle or Square correctly, and makes
// the type polymorphic so that its dynamic type can be found.
struct Shape {
    virtual ~Shape() = default;
    std::string Tag;
};
struct Circle : Shape {
    float Radius = 1;
};
struct Square : Shape {
    int Side = 2;
};
// The unique_ptr elements rule out ordinary C++ copying, so a copy has to create new shapes
// through the descriptions.
struct Drawing {
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::optional<int> Layer;
};

// Must stay out of every Describe call: tests rely on it being opaque, absent from the registry
// and named after its class.
struct Undescribed {};

void DescribeTypes() {
    // The initialiser of a static local runs once per process, however often the function is
    // called. Describing a type again would throw std::logic_error.
    static const bool described = [] {
        Describe<Terrain>("MetaTerrain")
            .Value(Terrain::None, "None")
            .Value(Terrain::Plain, "Plain")
            .Value(Terrain::Forest, "Forest")
            .Value(Terrain::Building, "Building");
        Describe<Access>("MetaAccess").Flags().Value(Access::Read, "Read").Value(Access::Write, "Write");
        Describe<Item>("MetaItem")
            .Value(Item::Coin, "Coin")
            .Value(Item::NoAds, "NoAds", EnumMemberAttribute("noads"), DescriptionAttribute("no adverts"));
        Describe<IPriced>("MetaIPriced").Interface();
        Describe<Structure>("MetaStructure")
            .Field("Label", &Structure::Label, Header("Identity"))
            .Field("Level", &Structure::Level, HideInInspector());
        Market::DescribeType();
        Describe<Shape>("MetaShape").Field("Tag", &Shape::Tag);
        // Circle goes before Square because SubtypesOf returns subtypes in registration order and
        // a test compares that list.
        Describe<Circle>("MetaCircle").Base<Shape>().Field("Radius", &Circle::Radius);
        Describe<Square>("MetaSquare").Base<Shape>().Field("Side", &Square::Side);
        // Excluding Square is a marker that readers of the attribute may use; copying a Drawing
        // still copies its squares.
        Describe<Drawing>("MetaDrawing")
            .Field("Shapes", &Drawing::Shapes, PolyElementAttribute(TypeOf<Shape>(), {&TypeOf<Square>()}))
            .Field("Layer", &Drawing::Layer);
        return true;
    }();
    (void)described;
}

class TypeDescriptionTest : public ::testing::Test {
protected:
    // GoogleTest calls this before the first test of the suite, so the descriptions exist by the
    // time any test body asks for them.
    static void SetUpTestSuite() { DescribeTypes(); }
};

TEST_F(TypeDescriptionTest, ClassifiesEveryValueKindFromTheTypeAlone) {
    struct Case {
        const TypeDescription& type;
        TypeKind kind;
    };
    // Both std::int64_t and long long are listed because they can be distinct C++ types of the
    // same width. A set counts as a list, and a class nobody described is opaque rather than an
    // error.
    const Case cases[] = {
        {TypeOf<bool>(), TypeKind::Bool},
        {TypeOf<char>(), TypeKind::Char},
        {TypeOf<std::int8_t>(), TypeKind::Int8},
        {TypeOf<std::uint8_t>(), TypeKind::UInt8},
        {TypeOf<std::int16_t>(), TypeKind::Int16},
        {TypeOf<std::uint16_t>(), TypeKind::UInt16},
        {TypeOf<std::int32_t>(), TypeKind::Int32},
        {TypeOf<std::uint32_t>(), TypeKind::UInt32},
        {TypeOf<std::int64_t>(), TypeKind::Int64},
        {TypeOf<long long>(), TypeKind::Int64},
        {TypeOf<std::uint64_t>(), TypeKind::UInt64},
        {TypeOf<float>(), TypeKind::Float},
        {TypeOf<double>(), TypeKind::Double},
        {TypeOf<std::string>(), TypeKind::String},
        {TypeOf<Terrain>(), TypeKind::Enum},
        {TypeOf<std::vector<int>>(), TypeKind::List},
        {TypeOf<std::set<std::string>>(), TypeKind::List},
        {TypeOf<std::map<std::string, int>>(), TypeKind::Dictionary},
        {TypeOf<std::unordered_map<Terrain, Market>>(), TypeKind::Dictionary},
        {TypeOf<std::optional<float>>(), TypeKind::Optional},
        {TypeOf<std::unique_ptr<Shape>>(), TypeKind::Pointer},
        {TypeOf<std::shared_ptr<const Shape>>(), TypeKind::Pointer},
        {TypeOf<Market>(), TypeKind::Record},
        {TypeOf<Undescribed>(), TypeKind::Opaque},
    };
    for (const auto& c : cases) EXPECT_EQ(c.type.Kind(), c.kind) << c.type.Name();

    EXPECT_EQ(TypeOf<Terrain>().UnderlyingKind(), TypeKind::UInt8);
    EXPECT_EQ(TypeOf<std::vector<Market>>().Element(), &TypeOf<Market>());
    const auto& byTerrain = TypeOf<std::unordered_map<Terrain, Market>>();
    EXPECT_EQ(byTerrain.Key(), &TypeOf<Terrain>());
    EXPECT_EQ(byTerrain.Element(), &TypeOf<Market>());
    // The const on the pointee is dropped, so a pointer to const Shape leads to the same
    // description as Shape itself.
    EXPECT_EQ(TypeOf<std::shared_ptr<const Shape>>().Element(), &TypeOf<Shape>());
    EXPECT_EQ(&TypeOf<const Market>(), &TypeOf<Market>());
}

TEST_F(TypeDescriptionTest, ListsOwnMembersInDeclarationOrderThenThoseOfTheBase) {
    Market market;
    std::vector<std::string> names;
    // The callback ignores the object address it is given, since only the order of names matters:
    // Market's four members, then the two of Structure.
    TypeOf<Market>().ForEachMember(
        &market, [&](const MemberDescription& member, void*) { names.push_back(member.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"_goods", "Price", "_ground", "Summary", "Label", "Level"}));

    const auto& members = TypeOf<Market>().Members();
    // Members holds only what Market itself declares, four and not six; FindMember also searches
    // the base, as the lookup of Level shows. The assertion is fatal because the next lines index
    // the list.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].Kind(), MemberKind::Field);
    EXPECT_EQ(members[1].Kind(), MemberKind::Property);
    EXPECT_EQ(&members[0].Type(), &TypeOf<std::vector<std::string>>());
    EXPECT_EQ(&members[2].DeclaringType(), &TypeOf<Market>());
    EXPECT_EQ(&TypeOf<Market>().FindMember("Level")->DeclaringType(), &TypeOf<Structure>());
    // JsonName replaces the name used for serialization, so the C++ name no longer finds the
    // member there, although FindMember still accepts it.
    EXPECT_EQ(TypeOf<Market>().FindSerializedMember("GROUND"), &members[2]);
    EXPECT_EQ(TypeOf<Market>().FindSerializedMember("_ground"), nullptr);
    EXPECT_EQ(TypeOf<Market>().FindMember("Missing"), nullptr);
}

TEST_F(TypeDescriptionTest, TellsVisibilityAndWhetherTheJsonLayerUsesAMember) {
    struct Case {
        const char* name;
        bool isPublic, setterPublic, canWrite, serialized;
    };
    // Visibility and writability are separate: _goods is private and Price has a private setter,
    // yet both can be written and are serialized. Summary is computed without a setter, so it is
    // neither.
    const Case cases[] = {
        {"_goods", false, false, true, true},
        {"Price", true, false, true, true},
        {"Summary", true, false, false, false},
        {"Label", true, true, true, true},
    };
    for (const auto& c : cases) {
        const auto* member = TypeOf<Market>().FindMember(c.name);
        ASSERT_NE(member, nullptr) << c.name;
        EXPECT_EQ(member->IsPublic(), c.isPublic) << c.name;
        EXPECT_EQ(member->IsSetterPublic(), c.setterPublic) << c.name;
        EXPECT_EQ(member->CanWrite(), c.canWrite) << c.name;
        EXPECT_EQ(member->IsSerialized(), c.serialized) << c.name;
    }
}

TEST_F(TypeDescriptionTest, ReadsAndWritesFieldsAndPropertiesThroughTheDerivedObject) {
    Market market;
    const auto& type = TypeOf<Market>();

    // Label lives in the first base; IPriced shifts the address of later subobjects, so a wrong
    // cast would write beside the field.
    const auto* label = type.FindMember("Label");
    // A member's accessors expect a pointer to the type that declares it, so a Market pointer is
    // first converted to its Structure part.
    void* asStructure = type.CastTo(label->DeclaringType(), &market);
    // The box holds a value of the described type and hands out an untyped pointer, so the cast on
    // the next line must name exactly that type.
    ValueBox text(TypeOf<std::string>());
    *static_cast<std::string*>(text.Get()) = "bazaar";
    label->Set(asStructure, text.Get());
    EXPECT_EQ(market.Label, "bazaar");

    const auto* price = type.FindMember("Price");
    ValueBox number(TypeOf<int>());
    *static_cast<int*>(number.Get()) = 9;
    price->Set(&market, number.Get());
    EXPECT_EQ(market.Price(), 9);
    // A property goes through its getter and setter and has no storage to point at, hence null;
    // the field _ground below does give an address.
    EXPECT_EQ(price->Address(&market), nullptr);

    ValueBox summary(TypeOf<std::string>());
    type.FindMember("Summary")->Get(&market, summary.Get());
    // The getter builds the text from the current state, so both earlier writes show up: the label
    // bazaar and the price 9.
    EXPECT_EQ(*static_cast<std::string*>(summary.Get()), "bazaar#9");
    EXPECT_THROW(type.FindMember("Summary")->Set(&market, summary.Get()), std::logic_error);

    const auto* ground = type.FindMember("_ground");
    EXPECT_EQ(*static_cast<Terrain*>(ground->Address(&market)), Terrain::Plain);
}

TEST_F(TypeDescriptionTest, CastsToEveryBaseAndInterfaceWithTheRightAddress) {
    Market market;
    const auto& type = TypeOf<Market>();
    EXPECT_EQ(type.CastTo(TypeOf<Structure>(), &market), static_cast<Structure*>(&market));
    EXPECT_EQ(type.CastTo(TypeOf<IPriced>(), &market), static_cast<IPriced*>(&market));
    // Guards the two checks above: if both bases shared one address, a cast that returned its
    // input unchanged would pass as well.
    EXPECT_NE(type.CastTo(TypeOf<IPriced>(), &market), static_cast<void*>(&market));
    // An unrelated target gives null rather than an exception, so callers have to check the
    // result.
    EXPECT_EQ(type.CastTo(TypeOf<Shape>(), &market), nullptr);

    EXPECT_TRUE(type.IsAssignableTo(TypeOf<IPriced>()));
    EXPECT_TRUE(type.IsAssignableTo(TypeOf<Structure>()));
    EXPECT_TRUE(type.IsAssignableTo(type));
    EXPECT_FALSE(TypeOf<Structure>().IsAssignableTo(type));
    EXPECT_TRUE(TypeOf<IPriced>().IsInterface());
    EXPECT_TRUE(TypeOf<IPriced>().IsAbstract());
    EXPECT_FALSE(TypeOf<IPriced>().CanCreate());
}

TEST_F(TypeDescriptionTest, FindsTypesByTypeAndByNameAndListsSubtypesInRegistrationOrder) {
    EXPECT_EQ(TypeRegistry::Find(typeid(Market)), &TypeOf<Market>());
    EXPECT_EQ(TypeRegistry::FindByName("MetaCircle"), &TypeOf<Circle>());
    // Lookup goes by the registered name only; the bare C++ class name finds nothing.
    EXPECT_EQ(TypeRegistry::FindByName("Circle"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(typeid(Undescribed)), nullptr);

    using Types = std::vector<const TypeDescription*>;
    EXPECT_EQ(TypeRegistry::SubtypesOf(TypeOf<Shape>()), (Types{&TypeOf<Circle>(), &TypeOf<Square>()}));
    EXPECT_EQ(TypeRegistry::SubtypesOf(TypeOf<IPriced>()), (Types{&TypeOf<Market>()}));
}

TEST_F(TypeDescriptionTest, RegisteredNamesAreTheNamesMessagesUse) {
    EXPECT_EQ(TypeOf<Market>().Name(), "MetaMarket");
    EXPECT_EQ(TypeName<Market>(), "MetaMarket");
    // Without a registered name the class name is used, with its namespaces left out.
    EXPECT_EQ(TypeOf<Undescribed>().Name(), "Undescribed");
}

TEST_F(TypeDescriptionTest, RefusesToDescribeATypeOrANameTwice) {
    EXPECT_THROW(Describe<Market>("OtherMarket"), std::logic_error);
    struct Fresh {};
    EXPECT_THROW(Describe<Fresh>("MetaMarket"), std::logic_error);
    // A refused description must leave no trace: the name still leads to Market, and Fresh stays
    // undescribed.
    EXPECT_EQ(TypeRegistry::FindByName("MetaMarket"), &TypeOf<Market>());
    EXPECT_FALSE(TypeOf<Fresh>().IsDescribed());
}

TEST_F(TypeDescriptionTest, KeepsTheDeclaredMarkersOfMembers) {
    const auto& type = TypeOf<Market>();
    const auto* range = type.FindMember("Price")->GetAttribute<ValueRangeAttribute>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->MinValue, 0);
    EXPECT_EQ(range->MaxValue, 10);
    // Markers written in short form, such as Tooltip and Header, are read back under their
    // attribute classes. An attribute that was not declared comes back as null, as the last check
    // on Label shows.
    EXPECT_EQ(type.FindMember("Price")->GetAttribute<TooltipAttribute>()->Text, "what one visit costs");
    EXPECT_EQ(type.FindMember("_goods")->GetAttribute<MembersNameAttribute>()->Label, "Good");
    EXPECT_EQ(type.FindMember("_goods")->GetAttribute<ElementNameByAttribute>()->Type,
              ElementNameByAttribute::MemberType::PropertyInItem);
    EXPECT_TRUE(type.FindMember("Level")->Attributes().Has<HideInInspectorAttribute>());
    EXPECT_EQ(type.FindMember("Label")->GetAttribute<HeaderAttribute>()->Header, "Identity");
    EXPECT_EQ(type.FindMember("Label")->GetAttribute<ValueRangeAttribute>(), nullptr);

    const auto* poly = TypeOf<Drawing>().FindMember("Shapes")->GetAttribute<PolyElementAttribute>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->BaseType, &TypeOf<Shape>());
    EXPECT_EQ(poly->ExcludeTypes, (std::vector<const TypeDescription*>{&TypeOf<Square>()}));
}

TEST_F(TypeDescriptionTest, ResolvesAnEnumConditionByThePredicateItNames) {
    const auto* condition = TypeOf<Market>().FindMember("_ground")->GetAttribute<EnumConditionAttribute>();
    ASSERT_NE(condition, nullptr);
    // The attribute stores just a name, so the predicate has to be looked up on the type that
    // declares the field. An unknown name gives null.
    const auto* predicate = TypeOf<Market>().FindPredicate(condition->MethodName);
    ASSERT_NE(predicate, nullptr);
    // The predicate takes the enum value as a 64-bit integer although the lambda was written for
    // Terrain, so code that knows no enum type can call it.
    EXPECT_TRUE((*predicate)(static_cast<std::int64_t>(Terrain::Forest)));
    EXPECT_FALSE((*predicate)(static_cast<std::int64_t>(Terrain::Building)));
    EXPECT_EQ(TypeOf<Market>().FindPredicate("IsMissing"), nullptr);
}

TEST_F(TypeDescriptionTest, ClassAttributesAreInheritedAndMayRepeatWhenTheirClassAllowsIt) {
    struct Shed : Market {};
    // Described in a static initialiser because the type may be registered only once per process.
    static const bool described = [] {
        Describe<Shed>("MetaShed").Base<Market>().Attributes(NeedsAttribute(TypeOf<Shape>()));
        return true;
    }();
    (void)described;

    std::vector<const TypeDescription*> needed;
    for (const auto* attribute : TypeOf<Shed>().GetAttributes<NeedsAttribute>())
        needed.push_back(attribute->Type);
    // The class's own attributes come first, then those of its base in declared order.
    // GetAttribute returns the first match, so Shed's own marker hides the inherited ones.
    EXPECT_EQ(needed, (std::vector<const TypeDescription*>{&TypeOf<Shape>(), &TypeOf<Structure>(),
                                                           &TypeOf<IPriced>()}));
    EXPECT_EQ(TypeOf<Shed>().GetAttribute<NeedsAttribute>()->Type, &TypeOf<Shape>());
    EXPECT_EQ(TypeOf<Structure>().GetAttribute<NeedsAttribute>(), nullptr);
}

TEST_F(TypeDescriptionTest, RefusesASecondMarkerOfAKindThatMayStandOnlyOnce) {
    struct Twice {
        int Value = 0;
    };
    // Kept in a variable so the same description can be continued after the refused field.
    auto builder = Describe<Twice>("MetaTwice");
    EXPECT_THROW(builder.Field("Value", &Twice::Value, ValueRangeAttribute(0, 1), ValueRangeAttribute(0, 2)),
                 std::logic_error);
    // The same field is described under another name, this time with two Tag markers. They are
    // stored as KeyValueAttribute, whose kind may repeat, unlike ValueRangeAttribute.
    EXPECT_NO_THROW(builder.Field("Other", &Twice::Value, NonSerialized(), Tag("a", "1"), Tag("b", "2")));
    EXPECT_EQ(TypeOf<Twice>().FindMember("Other")->Attributes().GetAll<KeyValueAttribute>().size(), 2u);
}

TEST_F(TypeDescriptionTest, DescribesEnumMembersWithTheirNamesValuesAndMarkers) {
    const auto& terrain = TypeOf<Terrain>();
    ASSERT_EQ(terrain.EnumMembers().size(), 4u);
    EXPECT_EQ(terrain.EnumMembers()[3].Name, "Building");
    EXPECT_EQ(terrain.EnumMembers()[3].Value, 100);
    EXPECT_EQ(terrain.FindEnumMember("Forest")->Value, 2);
    EXPECT_EQ(terrain.FindEnumValue(1)->Name, "Plain");
    EXPECT_EQ(terrain.FindEnumValue(5), nullptr);

    Terrain value = Terrain::None;
    // Reads and writes go through a 64-bit integer while the enum occupies one byte; 100 fits and
    // comes back unchanged.
    terrain.SetInteger(&value, 100);
    EXPECT_EQ(value, Terrain::Building);
    EXPECT_EQ(terrain.GetInteger(&value), 100);

    EXPECT_TRUE(TypeOf<Access>().IsFlags());
    EXPECT_FALSE(terrain.IsFlags());
    const auto* noAds = TypeOf<Item>().FindEnumMember("NoAds");
    EXPECT_EQ(noAds->Attributes.Get<EnumMemberAttribute>()->Value, "noads");
    EXPECT_EQ(noAds->Attributes.Get<DescriptionAttribute>()->Description, "no adverts");
}

TEST_F(TypeDescriptionTest, CopiesPolymorphicRecordsDeeplyThroughTheDescription) {
    Drawing original;
    original.Shapes.push_back(std::make_unique<Circle>());
    static_cast<Circle&>(*original.Shapes[0]).Radius = 4;
    original.Shapes.push_back(std::make_unique<Square>());
    original.Shapes[1]->Tag = "second";
    original.Layer = 3;

    Drawing copy;
    // Starts the target with a Square where the source has a Circle, so the copy has to replace
    // the existing element and not just assign its fields.
    copy.Shapes.push_back(std::make_unique<Square>());
    ASSERT_TRUE(TypeOf<Drawing>().CanCopy());
    // The destination comes first and the source second, both untyped, so swapped arguments would
    // still compile.
    TypeOf<Drawing>().CopyAssign(&copy, &original);

    ASSERT_EQ(copy.Shapes.size(), 2u);
    auto* circle = dynamic_cast<Circle*>(copy.Shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius, 4);
    // Different addresses show that the shape was cloned and not shared, which two unique_ptr
    // owners could not survive.
    EXPECT_NE(copy.Shapes[0].get(), original.Shapes[0].get());
    EXPECT_NE(dynamic_cast<Square*>(copy.Shapes[1].get()), nullptr);
    // Tag belongs to the base Shape, so this covers inherited members of a copied element.
    EXPECT_EQ(copy.Shapes[1]->Tag, "second");
    EXPECT_EQ(copy.Layer, 3);
}

}  // namespace
}  // namespace landrix
