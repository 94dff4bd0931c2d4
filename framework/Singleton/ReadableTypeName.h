#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Oxbrace {

// The compiler's name of a type as a person writes it, without namespaces:
// "Oxbrace::Invoker" reads "Invoker", "a::Box<b::Item>" reads "Box<Item>".
std::string ReadableTypeName(const std::type_info& type);

// Drops every namespace or class qualifier ("ns::", "(anonymous namespace)::") from a demangled name.
std::string StripQualifiers(std::string_view demangled);

template <class T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace Oxbrace
