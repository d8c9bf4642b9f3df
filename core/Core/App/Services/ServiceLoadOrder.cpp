/*
 * Puts services in an order they can load in and starts their loads. Cycles have to be broken
 * first: the graph is split into groups of services that reach each other, and the members of each
 * cyclic group are told to ignore one another. After that Sort can place every service behind its
 * dependencies, and the sorted list is loaded one by one, or all loads are started together and
 * awaited as a whole.
 */
#include "core/Core/App/Services/ServiceLoadOrder.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/async/WhenAll.h"

namespace landrix {
namespace {

// Strongly connected components of the dependency graph (Tarjan), in discovery order.
std::vector<std::vector<Service*>> FindComponents(const std::vector<Service*>& services) {
    struct Mark {
        int index = -1;
        int low = 0;
        bool onStack = false;
    };
    std::unordered_map<Service*, Mark> marks;
    // Every service gets a mark before the walk, so a dependency missing from the map is one
    // outside the given list and is skipped.
    for (Service* s : services) marks[s];
    std::vector<Service*> stack;
    std::vector<std::vector<Service*>> components;
    int next = 0;
    std::function<void(Service*)> visit = [&](Service* s) {
        auto& mark = marks[s];
        mark.index = mark.low = next++;
        mark.onStack = true;
        stack.push_back(s);
        for (Service* d : s->Dependencies()) {
            auto it = marks.find(d);
            if (it == marks.end()) continue;
            // An unvisited dependency is walked first, and whatever it can reach lowers this
            // service's `low`. One still on the stack closes a cycle; one already popped belongs
            // to a finished component and must not count.
            if (it->second.index < 0) {
                visit(d);
                marks[s].low = std::min(marks[s].low, marks[d].low);
            } else if (it->second.onStack) {
                marks[s].low = std::min(marks[s].low, it->second.index);
            }
        }
        // Equal numbers mean nothing earlier on the stack can be reached, so `s` and all above it
        // form one component. With A and B depending on each other, A gets index 0 and B index 1;
        // B's low drops to 0, so B returns here and A then pops both.
        if (marks[s].low != marks[s].index) return;
        std::vector<Service*> component;
        Service* member = nullptr;
        do {
            member = stack.back();
            stack.pop_back();
            marks[member].onStack = false;
            component.push_back(member);
        } while (member != s);
        components.push_back(std::move(component));
    };
    for (Service* s : services) {
        if (marks[s].index < 0) visit(s);
    }
    return components;
}

bool DependsOnItself(Service* s) {
    const auto& deps = s->Dependencies();
    return std::find(deps.begin(), deps.end(), s) != deps.end();
}

}  // namespace

void ServiceLoadOrder::BreakDependencyCycles(const std::vector<Service*>& services) {
    for (auto& component : FindComponents(services)) {
        // A lone service is normally no cycle, but one that lists itself would block Sort just the
        // same.
        if (component.size() == 1 && !DependsOnItself(component.front())) continue;
        // Name the members in binding order, so the message is stable.
        std::vector<Service*> members;
        for (Service* s : services) {
            if (std::find(component.begin(), component.end(), s) != component.end()) members.push_back(s);
        }
        std::string names;
        for (Service* s : members) names += (names.empty() ? "" : ", ") + s->LogTag();
        Log::Error("Dependency cycle between services " + names + "; they load without waiting for each other.");
        for (Service* s : members) s->IgnoreDependencies(members);
    }
}

std::vector<Service*> ServiceLoadOrder::Sort(const std::vector<Service*>& services) {
    std::vector<Service*> remaining = services;
    std::vector<Service*> sorted;
    sorted.reserve(services.size());
    // Taken means already in `sorted`, so each dependency must itself be among `services` or its
    // dependent is never picked.
    auto taken = [&](Service* d) { return std::find(sorted.begin(), sorted.end(), d) != sorted.end(); };
    while (!remaining.empty()) {
        // The search restarts from the front after each pick. For C, A, B with C depending on B,
        // it takes A, then B, then C.
        auto next = std::find_if(remaining.begin(), remaining.end(), [&](Service* s) {
            return std::all_of(s->Dependencies().begin(), s->Dependencies().end(), taken);
        });
        if (next == remaining.end()) throw std::logic_error("Services left with unmet dependencies: a cycle remains.");
        sorted.push_back(*next);
        remaining.erase(next);
    }
    return sorted;
}

// The list is taken by value so that the coroutine owns it across its suspensions. The token is
// looked at between loads; one already running is still awaited.
Task<> ServiceLoadOrder::LoadOneByOne(std::vector<Service*> sorted, CancellationToken token) {
    for (Service* service : sorted) {
        if (token.IsCancellationRequested()) co_return;
        auto loaded = service->Load();
        co_await loaded;
    }
}

Task<> ServiceLoadOrder::LoadAllAtOnce(std::vector<Service*> services) {
    // The tasks live in the coroutine's frame until the joint wait is over.
    std::vector<Task<>> loads;
    loads.reserve(services.size());
    for (Service* service : services) loads.push_back(service->Load());
    auto all = WhenAll(loads);
    co_await all;
}

}  // namespace landrix
