#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace Corvath::Utils {

// An independent copy of a data record. Records hold their members, nested records and containers by
// value, so their copy is deep; a record must not hold pointers, whose targets a copy would share.
struct ObjectExtension {
  template <std::copy_constructible T>
    requires(!std::is_pointer_v<T>)
  static T DeepCopy(const T& record) {
    return T(record);
  }
};

}  // namespace Corvath::Utils
