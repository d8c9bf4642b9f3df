#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace landrix {

namespace detail {

// The unqualified name of T as the compiler spells it ("Wallet", "Task<int>"), without namespaces.
template <class T>
constexpr std::string_view CompilerTypeName() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr auto start = pretty.find(key) + key.size();
    constexpr auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

std::string StripNamespaces(std::string_view qualified);

}  // namespace detail

// Names types as messages and files show them. A name registered with RegisterTypeName wins;
// otherwise it is the class name without its namespaces. Never a mangled name.
void RegisterTypeName(std::type_index type, std::string name);
std::string TypeNameOf(std::type_index type, std::string_view fallback);

// The name of an object's dynamic type (a registered name, else the demangled class name).
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeNameOf(std::type_index(typeid(T)), detail::StripNamespaces(detail::CompilerTypeName<T>()));
}

template <class T>
void RegisterTypeName(std::string name) {
    RegisterTypeName(std::type_index(typeid(T)), std::move(name));
}

}  // namespace landrix
