/*
 * Turns a run-time type into a bare class name by demangling it through the C++ ABI and cutting
 * off the namespaces.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Korvane {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    const size_t template_start = name.find('<');
    // Searching backwards from the first '<' leaves the template arguments whole: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const size_t last_colon = name.rfind("::", template_start);
    return last_colon == std::string::npos ? name : name.substr(last_colon + 2);
}

}  // namespace Korvane
