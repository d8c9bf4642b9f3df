/*
 * Checks how described C++ types are written as JSON and read back, including the errors a read
 * reports. The types at the top are described once for the suite, which has to happen before any
 * of them is read or written. Most tests fill a Warehouse, or populate a default one from a short
 * text, and then compare members, written text or the JsonReport. Reading goes on after a bad
 * value and collects one error per fault with its path; the Try form applies nothing unless the
 * whole text was read, and ReadText throws the first error.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/meta/Attributes.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

enum class Resource : std::int32_t { None = 0, Wood = 1, Food = 2, Stone = 3 };
// Each name is one bit, so values combine: 5 is Fast and Lucky. The one-byte base type sets the
// range, which is why 300 is refused on reading.
enum class Perk : std::uint8_t { None = 0, Fast = 1, Strong = 2, Lucky = 4 };

struct Price {
    std::string Currency = "Money";
    int Amount = 0;
};

// Owned through pointers to this base, so the destructor has to be virtual. That also gives the
// type the run-time information that dynamic_cast and typeid need in the tests.
struct Shape {
    virtual ~Shape() = default;
    std::string Name;
};
struct Circle : Shape {
    float Radius = 1;
};
struct Square : Shape {
    int Side = 1;
};
struct Triangle : Shape {};  // never described
struct Stranger {            // described, but no shape
    virtual ~Stranger() = default;
};
struct Figure {  // abstract: only its subtypes can be created
    virtual ~Figure() = default;
    virtual int Corners() const = 0;
};
struct Pentagon : Figure {
    int Corners() const override { return 5; }
};

// A value with a JSON form of its own: "x:y".
struct Cell {
    int X = 0;
    int Y = 0;
};

// Gathers the kinds of member the tests need: numbers of several widths, enums, a nested record,
// lists, dictionaries, an optional and owned polymorphic objects. The defaults matter, as many
// tests read a text with one or two members and expect the rest to be as set here.
class Warehouse {
public:
    std::string Title = "depot";
    int Level = 1;
    double Ratio = 0.5;
    float Speed = 1.5f;
    bool Open = true;
    std::uint8_t Small = 7;
    std::int64_t Big = 0;
    std::uint64_t Huge = 0;
    Resource Main = Resource::Wood;
    Perk Perks = Perk::None;
    Price Cost;
    std::vector<int> Counts;
    std::vector<Price> Prices;
    std::map<std::string, int> Stock;
    std::map<Resource, float> Yield;
    std::unordered_map<int, std::string> Labels;
    std::optional<int> Limit;
    std::unique_ptr<Shape> Sign;
    std::vector<std::unique_ptr<Shape>> Shapes;
    std::set<std::string> Tags;
    Cell Entrance;
    std::unique_ptr<Figure> Outline;
    std::string Scratch = "not stored";

    int Version() const { return _version; }

    // A member function, because it has to name the private SetVersion. The order of the calls is
    // the order of the written keys, which the first test spells out, so a new field belongs in
    // that list too.
    static void DescribeType() {
        Describe<Warehouse>("JsWarehouse")
            .Field("Title", &Warehouse::Title)
            .Field("Level", &Warehouse::Level)
            .Field("Ratio", &Warehouse::Ratio)
            .Field("Speed", &Warehouse::Speed)
            .Field("Open", &Warehouse::Open)
            .Field("Small", &Warehouse::Small)
            .Field("Big", &Warehouse::Big)
            .Field("Huge", &Warehouse::Huge)
            .Field("Main", &Warehouse::Main)
            .Field("Perks", &Warehouse::Perks)
            .Field("Cost", &Warehouse::Cost)
            .Field("Counts", &Warehouse::Counts)
            .Field("Prices", &Warehouse::Prices)
            .Field("Stock", &Warehouse::Stock)
            .Field("Yield", &Warehouse::Yield)
            .Field("Labels", &Warehouse::Labels)
            .Field("Limit", &Warehouse::Limit)
            .Field("Sign", &Warehouse::Sign)
            .Field("Shapes", &Warehouse::Shapes)
            .Field("Tags", &Warehouse::Tags)
            .Field("Entrance", &Warehouse::Entrance)
            .Field("Outline", &Warehouse::Outline)
            .Field("Scratch", &Warehouse::Scratch, NonSerialized())
            .Property("Version", &Warehouse::Version, &Warehouse::SetVersion, NonPublicSetter())
            .Computed("Summary", [](const Warehouse& w) { return w.Title + "/" + std::to_string(w.Level); });
    }

private:
    // Private, yet a read goes through it: a Version of "v2" is refused as not being a number, so
    // the member is not skipped.
    void SetVersion(int version) { _version = version; }
    int _version = 1;
};

// Build information style: private fields under fixed JSON keys, read strictly.
enum class Channel : std::int32_t { Release = 0, Development = 1 };
class Stamp {
public:
    const std::string& Version() const { return _version; }
    Channel Type() const { return _type; }
    int Code() const { return _code; }

    // The JSON keys replace the member names altogether: _code is read from VERSION_CODE. Being a
    // member gives this function access to the private fields it describes.
    static void DescribeType() {
        Describe<Stamp>("JsStamp")
            .Field("_version", &Stamp::_version, JsonName("VERSION"), NonPublic())
            .Field("_code", &Stamp::_code, JsonName("VERSION_CODE"), NonPublic())
            .Field("_type", &Stamp::_type, JsonName("BUILD_TYPE"), NonPublic());
    }

private:
    std::string _version;
    int _code = 0;
    Channel _type = Channel::Release;
};

// Sections held by their base, as a configuration service holds them.
class Section {
public:
    virtual ~Section() = default;
    int Loads = 0;  // run-time state, not described
};
class AudioSection : public Section {
public:
    float Volume = 1;
    std::vector<std::string> Muted;
};

// Contains itself, so a text can nest it as deeply as it likes; the test of the depth limit relies
// on this.
struct Node {
    std::vector<std::unique_ptr<Node>> Children;
};

// Describes the types once per process, as the static initialiser does not run its lambda again on
// a later call. Bases come before the types that name them in Base. Triangle is left out on
// purpose, because one test needs a subtype without a description.
void DescribeTypes() {
    static const bool described = [] {
        // Food carries a second, serialized name: a text may say "food", while a dictionary key is
        // written as "Food".
        Describe<Resource>("JsResource")
            .Value(Resource::None, "None")
            .Value(Resource::Wood, "Wood")
            .Value(Resource::Food, "Food", EnumMemberAttribute("food"))
            .Value(Resource::Stone, "Stone");
        // Flags lets a text combine names, so "Fast, Lucky" reads as 1 + 4 = 5.
        Describe<Perk>("JsPerk")
            .Flags()
            .Value(Perk::None, "None")
            .Value(Perk::Fast, "Fast")
            .Value(Perk::Strong, "Strong")
            .Value(Perk::Lucky, "Lucky");
        Describe<Channel>("JsChannel")
            .Value(Channel::Release, "Release")
            .Value(Channel::Development, "Development");
        Describe<Price>("JsPrice").Field("Currency", &Price::Currency).Field("Amount", &Price::Amount);
        Describe<Shape>("JsShape").Field("Name", &Shape::Name);
        // When a subtype is written, its own members come before the inherited ones: Radius, then
        // Name.
        Describe<Circle>("JsCircle").Base<Shape>().Field("Radius", &Circle::Radius);
        Describe<Square>("JsSquare").Base<Shape>().Field("Side", &Square::Side);
        Describe<Stranger>("JsStranger");
        Describe<Figure>("JsFigure");
        Describe<Pentagon>("JsPentagon").Base<Figure>();
        Warehouse::DescribeType();
        Stamp::DescribeType();
        Describe<Section>("JsSection");
        Describe<AudioSection>("JsAudioSection")
            .Base<Section>()
            .Field("Volume", &AudioSection::Volume)
            .Field("Muted", &AudioSection::Muted);
        Describe<Node>("JsNode").Field("Children", &Node::Children);
        JsonConverters::Register<Cell>(
            [](const Cell& cell) { return JsonValue(std::to_string(cell.X) + ":" + std::to_string(cell.Y)); },
            [](const JsonValue& json, Cell& cell) {
                if (!json.is_string()) throw JsonError("expected \"x:y\"");
                const auto& text = json.get_ref<const std::string&>();
                const auto colon = text.find(':');
                if (colon == std::string::npos) throw JsonError("expected \"x:y\"");
                // Both parts are converted before the assignment, so bad text leaves the cell as
                // it was. What std::stoi throws for "a:b" is turned into an error of the member as
                // well, with the exception's own text as the reason.
                cell = {std::stoi(text.substr(0, colon)), std::stoi(text.substr(colon + 1))};
            });
        return true;
    }();
    (void)described;
}

// Makes an S, names it and lets the optional callback change members of the concrete type before
// the result becomes a pointer to Shape. Callers have to spell out S, since it cannot be deduced
// from a lambda. An empty callback is skipped, because calling an empty std::function throws.
template <class S>
std::unique_ptr<Shape> MakeShape(std::string name, std::function<void(S&)> set = {}) {
    auto shape = std::make_unique<S>();
    shape->Name = std::move(name);
    if (set) set(*shape);
    return shape;
}

class JsonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DescribeTypes(); }
};

TEST_F(JsonTest, WritesMembersInDeclarationOrderWithNumbersForEnumsAndTagsOnlyForSubtypes) {
    Warehouse w;
    // Must be written with the digits a float needs, 0.1, and not as the double it widens to,
    // 0.10000000149011612.
    w.Speed = 0.1f;
    // JSON has no literal for NaN or the infinities, so they are written as strings, here and in
    // Yield below.
    w.Ratio = std::numeric_limits<double>::quiet_NaN();
    w.Main = Resource::Stone;
    // Fast and Lucky together. No single name covers 5, and the member is written as a number
    // anyway.
    w.Perks = static_cast<Perk>(5);
    w.Yield[Resource::Food] = -std::numeric_limits<float>::infinity();
    w.Sign = MakeShape<Shape>("plain");
    w.Shapes.push_back(MakeShape<Circle>("c", [](Circle& c) { c.Radius = 2.5f; }));
    w.Shapes.push_back(nullptr);
    w.Entrance = {3, -4};

    const JsonValue json = Json::Write(w);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // Scratch is missing because it is marked NonSerialized, and Summary because a computed value
    // is not stored. Version is present although it is a property.
    EXPECT_EQ(keys, (std::vector<std::string>{"Title",  "Level", "Ratio",    "Speed",   "Open",   "Small",
                                              "Big",    "Huge",  "Main",     "Perks",   "Cost",   "Counts",
                                              "Prices", "Stock", "Yield",    "Labels",  "Limit",  "Sign",
                                              "Shapes", "Tags",  "Entrance", "Outline", "Version"}));
    EXPECT_EQ(json["Speed"].dump(), "0.1");
    EXPECT_EQ(json["Ratio"], "NaN");
    EXPECT_EQ(json["Main"], 3);
    EXPECT_EQ(json["Perks"], 5);
    // The key of a dictionary is the name of the enum value, whereas the member Main above is
    // written as a number.
    EXPECT_EQ(json["Yield"].dump(), R"({"Food":"-Infinity"})");
    EXPECT_EQ(json["Limit"], nullptr);
    // The object is exactly the declared type, so it needs no tag. The circle in the list below
    // differs from its declared Shape and gets one.
    EXPECT_EQ(json["Sign"].dump(), R"({"Name":"plain"})");
    EXPECT_EQ(json["Shapes"].dump(), R"([{"$type":"JsCircle","Radius":2.5,"Name":"c"},null])");
    EXPECT_EQ(json["Entrance"], "3:-4");
    EXPECT_EQ(json["Version"], 1);
}

TEST_F(JsonTest, WhatIsWrittenReadsBackTheSame) {
    struct Case {
        const char* name;
        std::function<void(Warehouse&)> fill;
    };
    // Each row changes a default Warehouse in one respect. The copy starts from the defaults, so a
    // changed member can come back right only through the text.
    const Case cases[] = {
        {"defaults", [](Warehouse&) {}},
        {"scalars at their limits",
         [](Warehouse& w) {
             // Holds quotes, which need escaping, and a character of two UTF-8 bytes.
             w.Title = "Lager \"Nord\" \xC3\xA4";
             w.Level = std::numeric_limits<int>::min();
             w.Small = 255;
             w.Big = std::numeric_limits<std::int64_t>::min();
             w.Huge = std::numeric_limits<std::uint64_t>::max();
             w.Speed = std::numeric_limits<float>::max();
             w.Cost.Amount = std::numeric_limits<int>::max();
             w.Ratio = 1e-300;
             w.Open = false;
         }},
        {"non-finite floats",
         [](Warehouse& w) {
             w.Speed = std::numeric_limits<float>::infinity();
             w.Ratio = -std::numeric_limits<double>::infinity();
         }},
        {"nested records and lists",
         [](Warehouse& w) {
             w.Cost = {"Crystals", 12};
             w.Counts = {3, 1, 2};
             w.Prices = {{"Money", 5}, {"Crystals", 1}};
             w.Tags = {"b", "a"};
         }},
        {"dictionaries with string, enum and integer keys",
         [](Warehouse& w) {
             w.Stock = {{"planks", 4}, {"bread", 0}};
             w.Yield = {{Resource::Wood, 1.25f}, {Resource::Stone, 0}};
             w.Labels = {{-3, "minus"}, {10, "ten"}};
         }},
        {"enums named, unnamed and combined",
         [](Warehouse& w) {
             // No name belongs to 42, so it has to survive as a plain number.
             w.Main = static_cast<Resource>(42);
             w.Perks = static_cast<Perk>(7);
         }},
        {"optional and polymorphic values",
         [](Warehouse& w) {
             // Zero is a value and must not come back as an empty optional.
             w.Limit = 0;
             w.Sign = MakeShape<Square>("sq", [](Square& s) { s.Side = 9; });
             w.Shapes.push_back(MakeShape<Circle>("c", [](Circle& c) { c.Radius = 0.25f; }));
             w.Shapes.push_back(MakeShape<Shape>("base"));
             // A null element has to keep its place between the shapes.
             w.Shapes.push_back(nullptr);
             w.Shapes.push_back(MakeShape<Square>("s"));
             w.Outline = std::make_unique<Pentagon>();
         }},
    };
    for (const auto& c : cases) {
        Warehouse original;
        c.fill(original);
        const std::string text = Json::ToText(original, 2);
        Warehouse copy;
        const JsonReport report = Json::PopulateFromText(copy, text);
        EXPECT_TRUE(report) << c.name << ": " << report.ToString();
        // Compared as unordered JSON: an unordered_map is written in its own order.
        EXPECT_EQ(nlohmann::json::parse(Json::ToText(copy)), nlohmann::json::parse(text)) << c.name;
    }
}

TEST_F(JsonTest, ReadsPolymorphicListsAsTheTaggedSubtypes) {
    // The last shape has its $type after Side, so the tag must be found before the members are
    // read, wherever it stands.
    const auto w = Json::ReadText<Warehouse>(
        R"({"Shapes":[{"$type":"JsCircle","Radius":3,"Name":"a"},{"Name":"b"},{"Side":4,"$type":"JsSquare"}],
            "Outline":{"$type":"JsPentagon"}})");
    ASSERT_EQ(w.Shapes.size(), 3u);
    auto* circle = dynamic_cast<Circle*>(w.Shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius, 3);
    EXPECT_EQ(circle->Name, "a");
    // Compares the exact type; a dynamic_cast to Shape would accept a subtype too.
    EXPECT_EQ(typeid(*w.Shapes[1]), typeid(Shape));
    ASSERT_NE(dynamic_cast<Square*>(w.Shapes[2].get()), nullptr);
    EXPECT_EQ(static_cast<Square&>(*w.Shapes[2]).Side, 4);
    ASSERT_NE(w.Outline, nullptr);
    EXPECT_EQ(w.Outline->Corners(), 5);
}

TEST_F(JsonTest, ReadsEnumsByNameByNumberAndBySerializedName) {
    struct Case {
        const char* json;
        Resource main;
        Perk perks;
    };
    // A name, a number, a number in quotes and the serialized name are all accepted, and 77 is
    // kept although no name belongs to it. Rows that leave Main out expect its default, Wood.
    const Case cases[] = {
        {R"({"Main":"Stone"})", Resource::Stone, Perk::None},
        {R"({"Main":3})", Resource::Stone, Perk::None},
        {R"({"Main":"2"})", Resource::Food, Perk::None},
        {R"({"Main":"food"})", Resource::Food, Perk::None},
        {R"({"Main":77})", static_cast<Resource>(77), Perk::None},
        {R"({"Perks":"Fast, Lucky"})", Resource::Wood, static_cast<Perk>(5)},
        {R"({"Perks":6})", Resource::Wood, static_cast<Perk>(6)},
    };
    for (const auto& c : cases) {
        Warehouse w;
        const auto report = Json::PopulateFromText(w, c.json);
        EXPECT_TRUE(report) << c.json << ": " << report.ToString();
        EXPECT_EQ(w.Main, c.main) << c.json;
        EXPECT_EQ(w.Perks, c.perks) << c.json;
    }
    Warehouse keys;
    // Dictionary keys are strings in JSON, so "3" has to be understood as the number of Stone.
    ASSERT_TRUE(Json::PopulateFromText(keys, R"({"Yield":{"Wood":1,"3":2}})"));
    EXPECT_EQ(keys.Yield, (std::map<Resource, float>{{Resource::Wood, 1.f}, {Resource::Stone, 2.f}}));
}

TEST_F(JsonTest, ReadsNumbersAsTheNearestValueOfTheMemberType) {
    struct Case {
        const char* json;
        std::function<bool(const Warehouse&)> holds;
    };
    // A number too large for a float becomes an infinity instead of an error, so -1e39 is
    // accepted. An integer member takes 3.0, as nothing is lost. The largest unsigned value shows
    // that integers do not pass through a double, which would round it to 2^64. A null clears a
    // string.
    const Case cases[] = {
        {R"({"Speed":3.4028235e38})",
         [](const Warehouse& w) { return w.Speed == std::numeric_limits<float>::max(); }},
        {R"({"Speed":-1e39})",
         [](const Warehouse& w) { return w.Speed == -std::numeric_limits<float>::infinity(); }},
        {R"({"Speed":"NaN"})", [](const Warehouse& w) { return std::isnan(w.Speed); }},
        {R"({"Ratio":"Infinity"})",
         [](const Warehouse& w) { return w.Ratio == std::numeric_limits<double>::infinity(); }},
        {R"({"Ratio":7})", [](const Warehouse& w) { return w.Ratio == 7.0; }},
        {R"({"Level":3.0})", [](const Warehouse& w) { return w.Level == 3; }},
        {R"({"Huge":18446744073709551615})",
         [](const Warehouse& w) { return w.Huge == std::numeric_limits<std::uint64_t>::max(); }},
        {R"({"Big":-9223372036854775808})",
         [](const Warehouse& w) { return w.Big == std::numeric_limits<std::int64_t>::min(); }},
        {R"({"Title":null})", [](const Warehouse& w) { return w.Title.empty(); }},
    };
    for (const auto& c : cases) {
        Warehouse w;
        const auto report = Json::PopulateFromText(w, c.json);
        EXPECT_TRUE(report) << c.json << ": " << report.ToString();
        EXPECT_TRUE(c.holds(w)) << c.json;
    }
}

TEST_F(JsonTest, PopulateKeepsAbsentMembersAndReplacesPresentCollections) {
    Warehouse w;
    w.Title = "kept";
    w.Counts = {1, 2, 3};
    w.Prices = {{"Money", 1}, {"Money", 2}, {"Money", 3}};
    w.Stock = {{"a", 1}, {"b", 2}};
    w.Tags = {"old"};
    w.Labels = {{1, "one"}};
    w.Cost = {"Crystals", 5};

    // Collections in the text replace the old ones instead of merging: Stock ends with c alone,
    // and the empty object clears Labels. Title and Prices are not mentioned and keep their
    // contents.
    const auto report = Json::PopulateFromText(
        w, R"({"Counts":[9,8],"Stock":{"c":3},"Tags":["new"],"Labels":{},"Cost":{"Amount":7}})");
    ASSERT_TRUE(report) << report.ToString();
    EXPECT_EQ(w.Title, "kept");
    EXPECT_EQ(w.Counts, (std::vector<int>{9, 8}));
    EXPECT_EQ(w.Stock, (std::map<std::string, int>{{"c", 3}}));
    EXPECT_EQ(w.Tags, (std::set<std::string>{"new"}));
    EXPECT_TRUE(w.Labels.empty());
    EXPECT_EQ(w.Prices.size(), 3u);
    EXPECT_EQ(w.Cost.Currency, "Crystals");  // a nested record is read in place by default
    EXPECT_EQ(w.Cost.Amount, 7);
}

TEST_F(JsonTest, ReplacingNestedObjectsStartsThemFromTheirDefaults) {
    Warehouse w;
    w.Cost = {"Crystals", 5};
    w.Sign = MakeShape<Circle>("old", [](Circle& c) { c.Radius = 8; });
    w.Limit = 4;

    // With Replace a nested object that appears in the text starts afresh, so Currency falls back
    // to "Money" instead of keeping "Crystals". Limit is not in the text and stays 4.
    const auto report = Json::PopulateFromText(w, R"({"Cost":{"Amount":7},"Sign":{"Radius":2}})",
                                               {.Objects = ObjectCreation::Replace});
    // Radius belongs to Circle, but the new sign is a plain Shape. That makes it an unknown
    // member, which is an error in strict reads and is passed over here.
    ASSERT_TRUE(report) << report.ToString();
    EXPECT_EQ(w.Cost.Currency, "Money");
    EXPECT_EQ(w.Cost.Amount, 7);
    // Without a tag a new pointee is the declared type.
    ASSERT_NE(w.Sign, nullptr);
    EXPECT_EQ(typeid(*w.Sign), typeid(Shape));
    EXPECT_EQ(w.Sign->Name, "");
    EXPECT_EQ(w.Limit, 4);
}

TEST_F(JsonTest, ReusingAPointeeReadsIntoItWhenTheTypeStaysTheSame) {
    Warehouse w;
    w.Sign = MakeShape<Circle>("old", [](Circle& c) { c.Radius = 8; });
    // Kept to show that the first read works on the same object. It must not be used after the
    // later read that puts a square in its place.
    Shape* before = w.Sign.get();

    ASSERT_TRUE(Json::PopulateFromText(w, R"({"Sign":{"Name":"new"}})"));
    EXPECT_EQ(w.Sign.get(), before);
    EXPECT_EQ(w.Sign->Name, "new");
    // Radius is not in the text, so the 8 shows that the circle itself was read into.
    EXPECT_EQ(static_cast<Circle&>(*w.Sign).Radius, 8);

    // A tag naming another type calls for a new object, so Name is empty afterwards instead of
    // carrying over "new".
    ASSERT_TRUE(Json::PopulateFromText(w, R"({"Sign":{"$type":"JsSquare","Side":3}})"));
    ASSERT_NE(dynamic_cast<Square*>(w.Sign.get()), nullptr);
    EXPECT_EQ(w.Sign->Name, "");

    ASSERT_TRUE(Json::PopulateFromText(w, R"({"Sign":null,"Limit":null})"));
    EXPECT_EQ(w.Sign, nullptr);
    EXPECT_FALSE(w.Limit.has_value());
}

TEST_F(JsonTest, RefusesATypeTagThatNamesNoRegisteredSubtypeAndKeepsTheMember) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The refusals differ in kind. Stranger and Warehouse are described but do not derive from
    // Shape, Triangle derives from it but is not described, and Figure is abstract, so it needs a
    // tag and cannot be named by it.
    const Case cases[] = {
        {R"({"Shapes":[{"Name":"ok"},{"$type":"Hexagon"}]})", R"(Shapes[1]: unknown type "Hexagon")"},
        {R"({"Shapes":[{"$type":"JsStranger"}]})", R"(Shapes[0]: type "JsStranger" is not a JsShape)"},
        {R"({"Shapes":[{"$type":"JsWarehouse"}]})", R"(Shapes[0]: type "JsWarehouse" is not a JsShape)"},
        {R"({"Shapes":[{"$type":7}]})", "Shapes[0]: expected a type name in $type"},
        {R"({"Sign":{"$type":"Triangle"}})", R"(Sign: unknown type "Triangle")"},
        {R"({"Outline":{}})", "Outline: missing $type for JsFigure"},
        {R"({"Outline":{"$type":"JsFigure"}})", R"(Outline: type "JsFigure" cannot be created)"},
    };
    for (const auto& c : cases) {
        Warehouse w;
        w.Shapes.push_back(MakeShape<Circle>("kept"));
        w.Sign = MakeShape<Square>("kept sign");
        const auto report = Json::PopulateFromText(w, c.json);
        ASSERT_EQ(report.Errors().size(), 1u) << c.json << ": " << report.ToString();
        EXPECT_EQ(std::string(report.Errors()[0].what()), c.error);
        // In the first case the element before the bad tag is fine by itself, yet the old list
        // stays whole: one failed element keeps the entire member from being replaced.
        ASSERT_EQ(w.Shapes.size(), 1u) << c.json;
        EXPECT_EQ(w.Shapes[0]->Name, "kept");
        ASSERT_NE(w.Sign, nullptr);
        EXPECT_EQ(w.Sign->Name, "kept sign");
        EXPECT_EQ(w.Outline, nullptr);
    }
}

TEST_F(JsonTest, WithoutTypeNamesATagIsAnErrorAndOnlyTheDeclaredOrExistingTypeIsRead) {
    const JsonReadOptions outside{.Strict = false, .Objects = ObjectCreation::Reuse, .TypeNames = false};
    Warehouse w;
    w.Sign = MakeShape<Circle>("kept sign", [](Circle& c) { c.Radius = 2; });
    // The tag would turn the circle into a square. With type names off it is refused, and both the
    // sign and the empty list stay as they were.
    const auto report = Json::PopulateFromText(
        w, R"({"Sign":{"$type":"JsSquare","Side":3},"Shapes":[{"$type":"JsCircle","Radius":1}]})", outside);
    ASSERT_EQ(report.Errors().size(), 2u) << report.ToString();
    EXPECT_EQ(std::string(report.Errors()[0].what()), "Sign: type names are not accepted here");
    ASSERT_NE(dynamic_cast<Circle*>(w.Sign.get()), nullptr);
    EXPECT_EQ(w.Sign->Name, "kept sign");
    EXPECT_TRUE(w.Shapes.empty());

    // Without a tag the existing object decides the type: the sign is still a circle, so Radius is
    // known and read.
    ASSERT_TRUE(Json::PopulateFromText(w, R"({"Sign":{"Name":"renamed","Radius":5}})", outside));
    ASSERT_NE(dynamic_cast<Circle*>(w.Sign.get()), nullptr);
    EXPECT_EQ(static_cast<Circle&>(*w.Sign).Radius, 5);
}

TEST_F(JsonTest, ReportsEveryBadValueWithItsPathAndGoesOnReading) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths name a list element by index and a dictionary entry by its quoted key. The range rows
    // sit at the edges of the types: -1 for the unsigned ones and 2147483648, one above the
    // largest Int32. A fraction in an integer member is a different error from a number out of
    // range.
    const Case cases[] = {
        {R"({"Prices":[{"Amount":1},{"Amount":"x"}]})", "Prices[1].Amount: expected a number"},
        {R"({"Stock":{"a":"b"}})", R"(Stock["a"]: expected a number)"},
        {R"({"Labels":{"x":"y"}})", R"(Labels["x"]: "x" is not an integer)"},
        {R"({"Yield":{"Gold":1}})", R"(Yield["Gold"]: "Gold" is not a member of JsResource)"},
        {R"({"Main":"Gold"})", R"(Main: "Gold" is not a member of JsResource)"},
        {R"({"Main":true})", "Main: expected a name or number of JsResource"},
        {R"({"Perks":300})", "Perks: 300 is out of range for UInt8"},
        {R"({"Small":-1})", "Small: -1 is out of range for UInt8"},
        {R"({"Huge":-1})", "Huge: -1 is out of range for UInt64"},
        {R"({"Level":2147483648})", "Level: 2147483648 is out of range for Int32"},
        {R"({"Level":1.5})", "Level: expected an integer"},
        {R"({"Open":1})", "Open: expected true or false"},
        {R"({"Speed":"fast"})", "Speed: expected a number"},
        {R"({"Title":5})", "Title: expected a string"},
        {R"({"Cost":[]})", "Cost: expected an object"},
        {R"({"Counts":{}})", "Counts: expected an array"},
        {R"({"Entrance":"nowhere"})", R"(Entrance: expected "x:y")"},
        {R"({"Entrance":"a:b"})", "Entrance: stoi"},
        {R"({"Version":"v2"})", "Version: expected a number"},
    };
    for (const auto& c : cases) {
        Warehouse w;
        const auto report = Json::PopulateFromText(w, c.json);
        ASSERT_EQ(report.Errors().size(), 1u) << c.json << ": " << report.ToString();
        EXPECT_EQ(std::string(report.Errors()[0].what()), c.error);
    }

    Warehouse w;
    w.Counts = {1};
    // Three bad values in one text give three errors, in the order of the text: Counts comes
    // before Open, although Open is described first. Title stands between them and is still read.
    const auto report =
        Json::PopulateFromText(w, R"({"Level":"x","Counts":[1,"2",3],"Title":"read","Open":0})");
    EXPECT_EQ(report.ToString(),
              "Level: expected a number\nCounts[1]: expected a number\nOpen: expected true or false");
    EXPECT_EQ(w.Title, "read");
    EXPECT_EQ(w.Level, 1);
    EXPECT_EQ(w.Counts, std::vector<int>{1});  // a list is only replaced by one that read whole
}

TEST_F(JsonTest, StrictReadReportsUnknownMembersAndStillReadsTheRest) {
    // EXTRA stands before two known members, so the values of Type and Code show that reading goes
    // on after it.
    const char* text = R"({"VERSION":"1.2.0","EXTRA":true,"BUILD_TYPE":"Development","VERSION_CODE":12})";
    Stamp lenient;
    EXPECT_TRUE(Json::PopulateFromText(lenient, text));
    EXPECT_EQ(lenient.Version(), "1.2.0");

    Stamp strict;
    const auto report = Json::PopulateFromText(strict, text, {.Strict = true});
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_EQ(report.Errors()[0].Path(), "EXTRA");
    EXPECT_EQ(report.Errors()[0].Reason(), "unknown member");
    EXPECT_EQ(strict.Type(), Channel::Development);
    EXPECT_EQ(strict.Code(), 12);

    // Strictness reaches into nested records and into tagged list elements, and the paths show
    // where.
    Warehouse nested;
    const auto deep = Json::PopulateFromText(
        nested, R"({"Cost":{"Discount":1},"Shapes":[{"$type":"JsCircle","Sides":0}]})", {.Strict = true});
    EXPECT_EQ(deep.ToString(), "Cost.Discount: unknown member\nShapes[0].Sides: unknown member");

    // Strict concerns members too many, not too few: leaving out VERSION and VERSION_CODE is no
    // error.
    EXPECT_TRUE(Json::PopulateFromText(strict, R"({"BUILD_TYPE":0})", {.Strict = true}));
    EXPECT_EQ(strict.Type(), Channel::Release);
}

TEST_F(JsonTest, TryPopulateChangesNothingUnlessTheWholeReadSucceeds) {
    AudioSection audio;
    audio.Volume = 0.5f;
    audio.Muted = {"music"};
    audio.Loads = 3;
    // The reads below see just the base type, which describes no members. Volume and Muted are
    // found through the type the object has at run time, without any tag in the text.
    Section& section = audio;

    // Volume is valid and stands before the bad element, so its unchanged 0.5 shows that nothing
    // is applied until the whole text has been read.
    auto report = Json::TryPopulateFromText(section, R"({"Volume":0.25,"Muted":["ui",7]})");
    EXPECT_EQ(report.ToString(), "Muted[1]: expected a string");
    EXPECT_EQ(audio.Volume, 0.5f);
    EXPECT_EQ(audio.Muted, std::vector<std::string>{"music"});

    report = Json::TryPopulateFromText(section, R"({"Volume":0.25,"Muted":["ui"]})");
    EXPECT_TRUE(report) << report.ToString();
    EXPECT_EQ(audio.Volume, 0.25f);
    EXPECT_EQ(audio.Muted, std::vector<std::string>{"ui"});
    EXPECT_EQ(audio.Loads, 3);  // state the description does not cover is left alone

    // Written through the base, the section still has the members of its run-time type, and at the
    // top level no $type is added.
    EXPECT_EQ(Json::ToText(section), R"({"Volume":0.25,"Muted":["ui"]})");
}

TEST_F(JsonTest, ReadThrowsTheFirstErrorAndTextThatIsNotJsonIsReported) {
    try {
        (void)Json::ReadText<Warehouse>(R"({"Prices":[{"Amount":"x"}],"Level":"y"})");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "Prices[0].Amount");
    }
    Warehouse w;
    const auto report = Json::PopulateFromText(w, R"({"Title": )");
    ASSERT_EQ(report.Errors().size(), 1u);
    // Text that does not parse has no member to blame, so the path is empty and the message starts
    // with the reason itself.
    EXPECT_EQ(report.Errors()[0].Path(), "");
    EXPECT_TRUE(std::string(report.Errors()[0].what()).starts_with("parse error")) << report.ToString();
    EXPECT_THROW(Json::Parse("[1,"), JsonError);
}

TEST_F(JsonTest, DeeplyNestedInputIsAnErrorNotACrash) {
    std::string text;
    // Each round opens an object and an array, so the text nests 10,000 levels deep. Going down
    // that far by recursion could exhaust the stack.
    for (int i = 0; i < 5000; ++i) text += R"({"Children":[)";
    for (int i = 0; i < 5000; ++i) text += "]}";
    Node node;
    const auto report = Json::PopulateFromText(node, text);
    // One error for the whole text, not one for each level on the way back up.
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_TRUE(report.Errors()[0].Reason().starts_with("nesting deeper than")) << report.ToString();
    EXPECT_TRUE(node.Children.empty());
}

TEST_F(JsonTest, EveryTextFormRefusesTextNestedPastTheLimitOrANumberBeyondTheDoubleRange) {
    // For example, arrays(3) gives "[[[]]]".
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    for (int i = 0; i < 20000; ++i) objects += R"({"Cost":)";
    // Each {"Cost": opened above needs one closing brace; the {} is the value of the innermost
    // one.
    objects += "{}" + std::string(20000, '}');
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // The reasons spell out 100 while the test uses Json::MaxDepth, so changing the limit means
    // changing these texts. 1e400 lies beyond the largest double of about 1.8e308 and is refused
    // while parsing, unlike -1e39 for a float member, which becomes an infinity.
    const Case cases[] = {
        {"50,000 nested arrays", arrays(50000), "nesting deeper than 100 levels"},
        {"20,000 nested objects", objects, "nesting deeper than 100 levels"},
        {"one level past the limit", arrays(Json::MaxDepth + 1), "nesting deeper than 100 levels"},
        {"a member beyond the double range", R"({"Amount": 1e400})", "number overflow parsing '1e400'"},
        {"an element beyond the double range", "[0, -1e400]", "number overflow parsing '-1e400'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a value of its own, so a failed parse that wrote to it would show.
        JsonValue json = 5;
        EXPECT_EQ(Json::TryParse(c.text, json).ToString(), c.reason);
        EXPECT_EQ(json, 5) << "left as it was";
        EXPECT_THROW((void)Json::Parse(c.text), JsonError);

        // Neither an array nor a Cost member fits a Price, but the reason stays that of the parse,
        // as it fails before any member is looked at.
        Price price;
        price.Amount = 3;
        EXPECT_EQ(Json::PopulateFromText(price, c.text).ToString(), c.reason);
        EXPECT_EQ(Json::TryPopulateFromText(price, c.text).ToString(), c.reason);
        EXPECT_EQ(price.Amount, 3);
        try {
            (void)Json::ReadText<Price>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Reason(), c.reason);
        }
    }
    JsonValue json;
    // Exactly MaxDepth levels still parse, so the limit is inclusive; the case with one level more
    // is refused above.
    EXPECT_TRUE(Json::TryParse(arrays(Json::MaxDepth), json)) << "the limit itself is fine";
}

TEST_F(JsonTest, WritingATypeWithoutADescriptionIsAWiringError) {
    Warehouse w;
    // Triangle derives from the described Shape, but the writer looks for a description of the
    // run-time type. Falling back to Shape would lose the type without a word.
    w.Shapes.push_back(std::make_unique<Triangle>());
    EXPECT_THROW((void)Json::Write(w), std::logic_error);

    struct Unknown {
        int Value = 0;
    };
    // The same holds for a plain value without any base. A missing description is a mistake in the
    // program and not in the data, so it is thrown and not put into a report.
    EXPECT_THROW((void)Json::Write(Unknown{}), std::logic_error);
}

}  // namespace
}  // namespace landrix
