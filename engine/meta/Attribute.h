#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace landrix {

// Base of every marker a description can carry on a type, a member or an enum member. The set is
// open: any layer derives its own. Attributes are fixed once declared; descriptions hand out only
// const access.
class Attribute {
public:
    virtual ~Attribute() = default;
    // Whether one declaration may carry several attributes of this class.
    virtual bool AllowMultiple() const { return false; }
};

// The attributes of one declaration, in the order they were declared.
class AttributeSet {
public:
    // Throws std::logic_error when a second attribute of a class that does not allow several is
    // added; `owner` names the declaration in that message.
    void Add(std::shared_ptr<const Attribute> attribute, const std::string& owner);

    // The first attribute of class A (or derived from it), or null.
    template <class A>
    const A* Get() const {
        for (const auto& attribute : _items)
            if (auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        return nullptr;
    }

    template <class A>
    bool Has() const {
        return Get<A>() != nullptr;
    }

    // Every attribute of class A, in declaration order.
    template <class A>
    std::vector<const A*> GetAll() const {
        std::vector<const A*> found;
        for (const auto& attribute : _items)
            if (auto* typed = dynamic_cast<const A*>(attribute.get())) found.push_back(typed);
        return found;
    }

    const std::vector<std::shared_ptr<const Attribute>>& Items() const { return _items; }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<std::shared_ptr<const Attribute>> _items;
};

}  // namespace landrix
