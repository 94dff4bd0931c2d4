/*
 * Turns a type_info into the short name a person would write: the compiler's name is demangled
 * where the GNU ABI offers it, then every qualifier is stripped in one left-to-right pass.
 */
#include "framework/Singleton/ReadableTypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace Oxbrace {

namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Demangle(const char* mangled) {
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    if (status == 0 && text) return text.get();
#endif
    // On other compilers, or when demangling fails, the name goes on as the compiler gave it.
    return mangled;
}

}  // namespace

std::string StripQualifiers(std::string_view demangled) {
    std::string out;
    out.reserve(demangled.size());
    for (size_t i = 0; i < demangled.size(); ++i) {
        if (demangled[i] == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            // Erase the qualifier just written: an identifier, perhaps with template arguments
            // ("Outer<int>::"), or a parenthesised group such as "(anonymous namespace)".
            if (!out.empty() && (out.back() == ')' || out.back() == '>')) {
                const char close = out.back();
                const char open = close == ')' ? '(' : '<';
                int depth = 0;
                // Depth pairs nested brackets: for "Outer<Pair<int>>::" it rises to 2 and falls to
                // 0 at the "<" after "Outer", which the next loop then erases.
                while (!out.empty()) {
                    char c = out.back();
                    out.pop_back();
                    if (c == close) ++depth;
                    if (c == open && --depth == 0) break;
                }
            }
            while (!out.empty() && IsIdentifierChar(out.back())) out.pop_back();
            ++i;
            continue;
        }
        out.push_back(demangled[i]);
    }
    return out;
}

std::string ReadableTypeName(const std::type_info& type) {
    return StripQualifiers(Demangle(type.name()));
}

}  // namespace Oxbrace
