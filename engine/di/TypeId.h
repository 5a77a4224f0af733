#pragma once

#include "engine/core/TypeName.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// A cheap identity for a C++ type: one pointer, compared and hashed without touching type names. The
// readable (demangled) name is computed only for messages.
class TypeId {
 public:
  template <class T>
  static TypeId Of() {
    return TypeId(&Holder<std::remove_cvref_t<T>>::kInfo);
  }

  // "engine::Foo" rather than the mangled "N6engine3FooE".
  std::string Name() const;
  const std::type_info& Info() const { return info_->type; }

  friend bool operator==(TypeId a, TypeId b) { return a.info_ == b.info_; }
  std::size_t Hash() const { return std::hash<const void*>()(info_); }

 private:
  struct Entry {
    const std::type_info& type;
  };
  template <class T>
  struct Holder {
    static inline const Entry kInfo{typeid(T)};
  };

  explicit TypeId(const Entry* info) : info_(info) {}
  const Entry* info_;
};

}  // namespace engine

template <>
struct std::hash<engine::TypeId> {
  std::size_t operator()(engine::TypeId id) const { return id.Hash(); }
};
