#pragma once

#include <string>
#include <typeinfo>

namespace Korvane {

// The class name of T without its namespaces ("Korvane::Invoker" -> "Invoker").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Korvane
