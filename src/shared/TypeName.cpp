#include "shared/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace shared {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto lt = name.find('<');
    std::string head = lt == std::string::npos ? name : name.substr(0, lt);
    auto colon = head.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace shared
