/*
 * Turns a type_info into a readable name, first demangled, then either rewritten with dots or cut
 * down to its last part.
 */
#include "shared/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace shared {

namespace {
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // A failed demangle falls back to the raw type name, so callers still get text.
    return status == 0 && demangled ? demangled.get() : type.name();
}
}  // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string out = name.rfind("Scripts::", 0) == 0 ? "_" : "";
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    auto lt = name.find('<');
    // Searching only before the '<' ignores any "::" in template arguments: "a::Box<b::C>" gives
    // "Box<b::C>", not "C>".
    std::string head = lt == std::string::npos ? name : name.substr(0, lt);
    auto colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace shared
