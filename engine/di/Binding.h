#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/di/HookRegistry.h"
#include "engine/di/TypeId.h"

namespace engine {

class DiContainer;

namespace detail {

// An object as the container hands it out, already pointing at the requested type.
struct ResolvedObject {
  std::shared_ptr<void> object;
  bool shared = false;  // the container keeps it alive (a single or an instance)
};

// A freshly made object, pointing at its implementation type, with the hooks it implements.
struct CreatedObject {
  std::shared_ptr<void> object;
  HookSet hooks;
};

template <class T>
CreatedObject Created(const std::shared_ptr<T>& object) {
  return CreatedObject{std::const_pointer_cast<std::remove_const_t<T>>(object), HookSet::Of(object)};
}

// Where a single keeps its instance. Singles that construct the same type share one slot, so binding a
// class under several statements still gives one instance.
struct InstanceSlot {
  std::shared_ptr<void> instance;
};

// Single: one instance per implementation type in the container; Cached: one instance for this binding.
enum class Scope { Transient, Single, Cached };

struct Binding {
  using Provider = std::function<CreatedObject(DiContainer&)>;
  // Converts the implementation pointer to a pointer at one contract type (multiple inheritance moves it).
  using Upcast = std::shared_ptr<void> (*)(std::shared_ptr<void>&&);
  struct Contract {
    TypeId type;
    Upcast upcast = nullptr;
  };

  std::vector<Contract> contracts;
  std::string id;
  Provider provider;  // empty until the binding is told what to make
  std::optional<TypeId> constructedType;
  Scope scope = Scope::Transient;
  bool nonLazy = false;
  std::shared_ptr<InstanceSlot> slot;  // singles only, chosen at first creation
  int indexedContracts = 0;            // contracts still bound; zero once every one was unbound
};

template <class Impl, class Contract>
std::shared_ptr<void> UpcastTo(std::shared_ptr<void>&& object) {
  return std::shared_ptr<Contract>(std::static_pointer_cast<Impl>(std::move(object)));
}

template <class T>
std::vector<std::shared_ptr<T>> CastAll(std::vector<ResolvedObject> resolved) {
  std::vector<std::shared_ptr<T>> all;
  all.reserve(resolved.size());
  for (ResolvedObject& one : resolved) all.push_back(std::static_pointer_cast<T>(std::move(one.object)));
  return all;
}

// Container entry points for code that cannot see DiContainer's definition (Lazy, the injector, binders).
ResolvedObject ResolveErased(DiContainer& container, TypeId type, std::string_view id);
std::vector<ResolvedObject> ResolveAllErased(DiContainer& container, TypeId type, std::string_view id);
LifetimeToken ContainerLifetime(const DiContainer& container);
void ReindexBinding(DiContainer& container, const std::shared_ptr<Binding>& binding, std::string id);

}  // namespace detail
}  // namespace engine
