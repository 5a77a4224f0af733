/*
 * Asks the C++ ABI's demangler for the readable name and falls back to the raw one if it fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string readable = status == 0 && name ? name.get() : type.name();
  // The standard string's full name says nothing useful in a message.
  const std::string longString = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
  for (auto at = readable.find(longString); at != std::string::npos; at = readable.find(longString)) {
    readable.replace(at, longString.size(), "std::string");
  }
  return readable;
}

}  // namespace engine
