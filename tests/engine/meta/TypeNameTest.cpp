/*
 * Checks that type names are class names without namespaces, also inside template arguments, and
 * that a registered name replaces them.
 */
#include "engine/meta/TypeName.h"

#include <gtest/gtest.h>

#include <vector>

namespace landrix {
namespace outer::inner {
struct Widget {};
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace {
struct Renamed {};
struct Hidden {
    virtual ~Hidden() = default;
};
}  // namespace

TEST(TypeName, IsTheClassNameWithoutNamespaces) {
    EXPECT_EQ(TypeName<outer::inner::Widget>(), "Widget");
    EXPECT_EQ(TypeName<outer::inner::Box<outer::inner::Widget>>(), "Box<Widget>");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST(TypeName, OfADynamicTypeIsItsClassName) {
    outer::inner::Circle circle;
    const outer::inner::Shape& shape = circle;
    // Because Shape is polymorphic, typeid on the reference yields the object's own type, Circle.
    // Without a virtual function it would yield Shape.
    EXPECT_EQ(TypeNameOf(typeid(shape)), "Circle");
    EXPECT_EQ(TypeNameOf(typeid(Hidden)), "Hidden");
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
}

TEST(TypeName, ARegisteredNameWins) {
    RegisterTypeName<Renamed>("Shown");
    EXPECT_EQ(TypeName<Renamed>(), "Shown");
}

}  // namespace landrix
