#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A readable name of a type for messages ("int", "std::string", "Corvath::Shop::ShopGroup").
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

}  // namespace engine
