/*
 * Checks the queries over described types: interface lists, base-class tests, registry-wide
 * searches and the setter check. A small family of classes, interfaces and one enum is registered
 * once, and the tests compare the addresses of the resulting descriptions. The expected lists
 * depend both on the inheritance links and on the order of registration, so changing the
 * descriptions in the fixture changes the results.
 */
#include "core/Utilities/Extensions/TypeExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/Utilities/Extensions/ReflectionExtensions.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

using ::testing::ElementsAre;

struct IShapeLike {
    virtual ~IShapeLike() = default;
};
struct INamedShape : IShapeLike {};
struct IColoured {
    virtual ~IColoured() = default;
};
struct Figure : INamedShape {
    int Size = 1;
    int Area() const { return Size * Size; }
    int Weight() const { return _weight; }
    void SetWeight(int weight) { _weight = weight; }
    // Level has no storage of its own: it is the weight plus one, so setting level 5 stores weight
    // 4.
    int Level() const { return _weight + 1; }
    void SetLevel(int level) { _weight = level - 1; }

private:
    int _weight = 0;
};
struct Block : Figure {};
struct Tower : Block, IColoured {};
struct Loose {};
enum class Palette { Red, Green };

class MarkedAttribute : public Attribute {};
class UnusedAttribute : public Attribute {};

class TypeExtensionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The static initialiser runs once per process, so setting up the suite again does not
        // register the types twice.
        static const bool described = [] {
            Describe<IShapeLike>("UtilTypesIShapeLike").Interface();
            Describe<INamedShape>("UtilTypesINamedShape").Interface().Implements<IShapeLike>();
            Describe<IColoured>("UtilTypesIColoured").Interface();
            // Its members cover the cases of the setter check: a plain field, a value with only a
            // getter, a property marked as having a non-public setter and one without that mark.
            Describe<Figure>("UtilTypesFigure")
                .Implements<INamedShape>()
                .Attributes(MarkedAttribute())
                .Field("Size", &Figure::Size)
                .Computed("Area", &Figure::Area)
                .Property("Weight", &Figure::Weight, &Figure::SetWeight, NonPublicSetter())
                .Property("Level", &Figure::Level, &Figure::SetLevel);
            Describe<Block>("UtilTypesBlock").Base<Figure>();
            // Tower reaches Figure only through Block, which makes it the case for links more than
            // one step long.
            Describe<Tower>("UtilTypesTower").Base<Block>().Implements<IColoured>();
            Describe<Loose>("UtilTypesLoose");
            Describe<Palette>("UtilTypesPalette").Attributes(MarkedAttribute()).Value(Palette::Red, "Red");
            return true;
        }();
        (void)described;
    }
};

TEST_F(TypeExtensionsTest, InterfacesAndSelfListEveryInterfaceOnceWithTheInterfaceItselfFirst) {
    EXPECT_THAT(TypeExtensions::GetInterfacesAndSelf(TypeOf<INamedShape>()),
                ElementsAre(&TypeOf<INamedShape>(), &TypeOf<IShapeLike>()));
    // A class is not part of its own list; only an interface puts itself first.
    EXPECT_THAT(TypeExtensions::GetInterfacesAndSelf(TypeOf<Figure>()),
                ElementsAre(&TypeOf<INamedShape>(), &TypeOf<IShapeLike>()));
    // The interface Tower declares itself comes before those it inherits through Block and Figure.
    EXPECT_THAT(TypeExtensions::GetInterfacesAndSelf(TypeOf<Tower>()),
                ElementsAre(&TypeOf<IColoured>(), &TypeOf<INamedShape>(), &TypeOf<IShapeLike>()));
    EXPECT_TRUE(TypeExtensions::GetInterfacesAndSelf(TypeOf<Loose>()).empty());
}

TEST_F(TypeExtensionsTest, ARawSubclassIsTheTypeOrOneDerivedFromItThroughBaseClasses) {
    struct Case {
        const TypeDescription* toCheck;
        const TypeDescription& generic;
        bool expected;
    };
    // Only base classes count, so Tower is not a raw subclass of IColoured although it implements
    // it. A null type to check gives false.
    const std::vector<Case> cases = {
        {&TypeOf<Figure>(), TypeOf<Figure>(), true}, {&TypeOf<Tower>(), TypeOf<Figure>(), true},
        {&TypeOf<Figure>(), TypeOf<Tower>(), false}, {&TypeOf<Tower>(), TypeOf<IColoured>(), false},
        {&TypeOf<Loose>(), TypeOf<Figure>(), false}, {nullptr, TypeOf<Figure>(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeExtensions::IsSubclassOfRawGeneric(c.toCheck, c.generic), c.expected)
            << (c.toCheck ? c.toCheck->Name() : "none") << " of " << c.generic.Name();
    }
}

TEST_F(TypeExtensionsTest, SearchesGoThroughTheRegistryInRegistrationOrder) {
    // The searched type itself is left out, and indirect heirs are included.
    EXPECT_THAT(TypeExtensions::GetAllInheritedTypesInAllAssemblies(TypeOf<Figure>()),
                ElementsAre(&TypeOf<Block>(), &TypeOf<Tower>()));
    EXPECT_TRUE(TypeExtensions::GetAllInheritedTypesInAllAssemblies(TypeOf<Tower>()).empty());
    // Implementing an interface is not inheriting here, so this search finds nothing although
    // Figure implements it.
    EXPECT_TRUE(TypeExtensions::GetAllInheritedTypesInAllAssemblies(TypeOf<INamedShape>()).empty());

    // Both interfaces that extend the given one and classes that get it through a base are found.
    EXPECT_THAT(TypeExtensions::GetAllInterfaceTypesInAllAssemblies(TypeOf<IShapeLike>()),
                ElementsAre(&TypeOf<INamedShape>(), &TypeOf<Figure>(), &TypeOf<Block>(), &TypeOf<Tower>()));
    EXPECT_THAT(TypeExtensions::GetAllInterfaceTypesInAllAssemblies(TypeOf<IColoured>()),
                ElementsAre(&TypeOf<Tower>()));

    // Block and Tower carry no mark of their own but are found through Figure. Enums are searched
    // too.
    EXPECT_THAT(TypeExtensions::GetAllTypesWithAttribute<MarkedAttribute>(),
                ElementsAre(&TypeOf<Figure>(), &TypeOf<Block>(), &TypeOf<Tower>(), &TypeOf<Palette>()));
    EXPECT_TRUE(TypeExtensions::GetAllTypesWithAttribute<UnusedAttribute>().empty());
}

TEST_F(TypeExtensionsTest, APropertyHasAPrivateSetterWhenItCanBeWrittenAtAll) {
    const auto& figure = TypeOf<Figure>();
    EXPECT_TRUE(ReflectionExtensions::HasPrivateSetter(figure.FindMember("Weight")));
    // Level was described without the non-public mark and still passes, since having a setter is
    // enough.
    EXPECT_TRUE(ReflectionExtensions::HasPrivateSetter(figure.FindMember("Level")));
    EXPECT_FALSE(ReflectionExtensions::HasPrivateSetter(figure.FindMember("Area")));
    // A field is not a property, so it gives false even though it can be written.
    EXPECT_FALSE(ReflectionExtensions::HasPrivateSetter(figure.FindMember("Size")));
    EXPECT_FALSE(ReflectionExtensions::HasPrivateSetter(figure.FindMember("Missing")));
}

}  // namespace
}  // namespace landrix
