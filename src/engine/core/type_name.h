// Class names as text, for templates that are filed under them and for error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace dunholt {

// Without namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace dunholt
