#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiError.h"
#include "engine/di/HookRegistry.h"
#include "engine/di/Injection.h"
#include "engine/di/Injector.h"
#include "engine/di/Lazy.h"
#include "engine/di/TypeId.h"

namespace engine {

// The dependency-injection container: bindings from types (optionally identified by a string id) to what
// makes them, resolution with constructor and method injection (see Injection.h), and the lifecycle hooks of
// the objects it makes (IInitializable, ITickable, ILateTickable, IDisposable).
//
// Hooks: every object the container makes (FromNew, To, FromMethod, FromInstance at its first resolve,
// Instantiate) is registered for the hooks it implements. Initialize runs in creation order: for objects made
// before InitializeAll, in InitializeAll; for later ones, right after they are made. Tick and LateTick run
// in creation order; Dispose in reverse creation order, from DisposeAll or the destructor. The container
// calls hooks only on objects that are still alive and never keeps an object alive for its hooks.
//
// A dependency cycle (A needs B needs A) is a DiError naming the chain; break it with Lazy<T>.
// Main thread only: nothing here is synchronised.
class DiContainer {
 public:
  // The container binds itself, so DiContainer& and std::shared_ptr<DiContainer> can be injected.
  DiContainer();
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  // One binding for every listed type; they share its instance when it is a single.
  template <class... Contracts>
  BindingBuilder<Contracts...> Bind();
  // Every listed interface of Impl to one Impl (C++ cannot list a class's bases, so the caller does).
  template <class Impl, class... Interfaces>
  BindingBuilder<Interfaces...> BindInterfacesTo() {
    return Bind<Interfaces...>().template To<Impl>();
  }
  template <class Impl, class... Interfaces>
  BindingBuilder<Impl, Interfaces...> BindInterfacesAndSelfTo() {
    return Bind<Impl, Interfaces...>().template To<Impl>();
  }
  // Replaces every unidentified binding of T (objects already handed out keep what they got).
  template <class T>
  BindingBuilder<T> Rebind() {
    Unbind<T>();
    return Bind<T>();
  }
  template <class T>
  void Unbind(std::string_view id = {}) {
    UnbindType(TypeId::Of<T>(), id);
  }
  template <class T>
  bool HasBinding(std::string_view id = {}) const {
    return EntriesOf(TypeId::Of<T>(), id) != nullptr;
  }

  // The one binding of T; DiError when there is none or more than one.
  template <class T>
  std::shared_ptr<T> Resolve(std::string_view id = {}) {
    return std::static_pointer_cast<T>(std::move(ResolveOne(TypeId::Of<T>(), id, true).object));
  }
  // Null when T is unbound; DiError when it is ambiguous.
  template <class T>
  std::shared_ptr<T> TryResolve(std::string_view id = {}) {
    return std::static_pointer_cast<T>(std::move(ResolveOne(TypeId::Of<T>(), id, false).object));
  }
  // Every binding of T with that id (none: the unidentified ones), in binding order.
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
    return detail::CastAll<T>(ResolveEvery(TypeId::Of<T>(), id));
  }

  // Makes a T that need not be bound. Extra arguments fill the parameters of their exact type (T&, const T&,
  // T, or std::shared_ptr<U> for an extra std::shared_ptr<U>) before the container is asked, each at most
  // once and in parameter order; a const extra never fills a T& parameter.
  template <class T, class... Extra>
  std::shared_ptr<T> Instantiate(Extra&&... extra);
  // Calls the object's Inject method, if it has one.
  template <class T, class... Extra>
  void Inject(T& object, Extra&&... extra);

  // Ends installation: makes the non-lazy singles in binding order, then initializes every object made so
  // far in creation order. May be called again for bindings added later.
  void InitializeAll();
  void Tick();
  void LateTick();
  // Disposes every live disposable, newest first; the first failure is rethrown after all ran.
  void DisposeAll();

 private:
  friend detail::ResolvedObject detail::ResolveErased(DiContainer&, TypeId, std::string_view);
  friend std::vector<detail::ResolvedObject> detail::ResolveAllErased(DiContainer&, TypeId, std::string_view);
  friend LifetimeToken detail::ContainerLifetime(const DiContainer&);
  friend void detail::ReindexBinding(DiContainer&, const std::shared_ptr<detail::Binding>&, std::string);

  struct Entry {
    std::shared_ptr<detail::Binding> binding;
    std::size_t contract;
  };
  struct TypeBindings {
    std::vector<Entry> unnamed;
    std::map<std::string, std::vector<Entry>, std::less<>> named;
  };
  // One object being made, for cycle detection and for naming the chain in errors.
  struct CreationStep {
    const void* key;  // the single's slot or the transient's binding; null for Instantiate
    TypeId type;
  };
  class CreationScope {
   public:
    CreationScope(DiContainer& container, const void* key, TypeId type);
    ~CreationScope() { container_.creating_.pop_back(); }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

   private:
    DiContainer& container_;
  };

  std::shared_ptr<detail::Binding> AddBinding(std::vector<TypeId> contracts);
  const std::vector<Entry>* EntriesOf(TypeId type, std::string_view id) const;
  std::vector<Entry>& EntriesFor(TypeId type, std::string_view id);
  void UnbindType(TypeId type, std::string_view id);
  void Reindex(const std::shared_ptr<detail::Binding>& binding, std::string id);
  void Forget(const std::shared_ptr<detail::Binding>& binding);

  detail::ResolvedObject ResolveOne(TypeId type, std::string_view id, bool required);
  std::vector<detail::ResolvedObject> ResolveEvery(TypeId type, std::string_view id);
  detail::ResolvedObject Serve(const Entry& entry);
  std::shared_ptr<void> Produce(detail::Binding& binding, TypeId requested);
  std::shared_ptr<detail::InstanceSlot> SlotFor(const detail::Binding& binding);
  std::string Describe(TypeId type, std::string_view id) const;
  std::string ChainSuffix() const;

  std::unordered_map<TypeId, TypeBindings> index_;
  std::vector<std::shared_ptr<detail::Binding>> bindings_;  // binding order, for the non-lazy singles
  std::unordered_map<TypeId, std::shared_ptr<detail::InstanceSlot>> singles_;
  std::vector<CreationStep> creating_;
  HookRegistry hooks_;
  Lifetime lifetime_;
};

template <class... Contracts>
BindingBuilder<Contracts...> DiContainer::Bind() {
  BindingBuilder<Contracts...> builder(*this, AddBinding({TypeId::Of<Contracts>()...}));
  if constexpr (sizeof...(Contracts) == 1 && (detail::Creatable<Contracts> && ...)) builder.FromNew();
  return builder;
}

template <class T, class... Extra>
std::shared_ptr<T> DiContainer::Instantiate(Extra&&... extra) {
  auto args = detail::MakeExtraArgs(extra...);
  detail::ExtraArgs extras(args);
  detail::InjectContext context{*this, extras};
  std::shared_ptr<T> object;
  {
    CreationScope scope(*this, nullptr, TypeId::Of<T>());
    object = detail::Construct<T>(context);
  }
  hooks_.Add(HookSet::Of(object));
  return object;
}

template <class T, class... Extra>
void DiContainer::Inject(T& object, Extra&&... extra) {
  auto args = detail::MakeExtraArgs(extra...);
  detail::ExtraArgs extras(args);
  detail::InjectContext context{*this, extras};
  CreationScope scope(*this, nullptr, TypeId::Of<T>());
  detail::InjectMembers(object, context);
}

}  // namespace engine
