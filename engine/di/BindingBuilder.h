#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/Injector.h"
#include "engine/di/TypeId.h"

namespace engine {

namespace detail {
std::string ContractNames(const Binding& binding);
}  // namespace detail

// The fluent half of DiContainer::Bind. The binding is live from the Bind call on; each call refines it:
//   container.Bind<IFoo, IBar>().To<Foo>().AsSingle();
//   container.Bind<IFetcher>().WithId("remote").To<RemoteFetcher>().AsSingle().NonLazy();
// What it makes: To<Impl>() / FromNew() (the bound type itself; the default for a creatable class),
// FromInstance(object), FromMethod(factory). Scope: AsTransient() (the default: a new object per resolve) or
// AsSingle() (one instance, made at the first resolve; NonLazy() makes it in InitializeAll). Singles made by
// To/FromNew are one per implementation type in the container, whichever binding asks for them; AsCached()
// keeps one instance for its own binding only.
template <class... Contracts>
class BindingBuilder {
  static_assert(sizeof...(Contracts) > 0, "Bind needs at least one type");

 public:
  BindingBuilder(DiContainer& container, std::shared_ptr<detail::Binding> binding)
      : container_(&container), binding_(std::move(binding)) {}

  BindingBuilder& WithId(std::string id) {
    detail::ReindexBinding(*container_, binding_, std::move(id));
    return *this;
  }

  template <class Impl>
  BindingBuilder& To() {
    static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                  "To<Impl>: Impl must derive from every bound type");
    binding_->provider = [](DiContainer& container) {
      detail::ExtraArgs none;
      detail::InjectContext context{container, none};
      return detail::Created(detail::Construct<Impl>(context));
    };
    binding_->constructedType = TypeId::Of<Impl>();
    SetUpcasts<Impl>();
    return *this;
  }

  BindingBuilder& FromNew() requires(sizeof...(Contracts) == 1) { return To<Contracts...>(); }

  // An object made elsewhere; always the same one, whatever the scope.
  template <class Impl>
  BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
    static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                  "FromInstance: the object must derive from every bound type");
    if (!instance) throw DiError("FromInstance got no object for " + detail::ContractNames(*binding_));
    binding_->provider = [instance = std::move(instance)](DiContainer&) { return detail::Created(instance); };
    binding_->constructedType.reset();
    binding_->scope = detail::Scope::Single;
    SetUpcasts<Impl>();
    return *this;
  }

  // factory(DiContainer&) or factory() returning a std::shared_ptr; a null result is an error.
  template <class Factory>
  BindingBuilder& FromMethod(Factory factory) {
    using Result = std::invoke_result_t<decltype(Adapt(std::declval<Factory>()))&, DiContainer&>;
    using Impl = typename Result::element_type;
    static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                  "FromMethod: the result must derive from every bound type");
    binding_->provider = [factory = Adapt(std::move(factory)),
                          names = detail::ContractNames(*binding_)](DiContainer& container) mutable {
      Result object = factory(container);
      if (!object) throw DiError("The factory bound to " + names + " made no object");
      return detail::Created(object);
    };
    binding_->constructedType.reset();
    SetUpcasts<Impl>();
    return *this;
  }

  BindingBuilder& AsSingle() {
    binding_->scope = detail::Scope::Single;
    return *this;
  }
  // One instance for this binding alone, even when other bindings make the same type.
  BindingBuilder& AsCached() {
    binding_->scope = detail::Scope::Cached;
    return *this;
  }
  BindingBuilder& AsTransient() {
    binding_->scope = detail::Scope::Transient;
    binding_->nonLazy = false;
    return *this;
  }
  // Made when the container finishes installing (InitializeAll) instead of at its first resolve; a single
  // unless AsCached was chosen.
  BindingBuilder& NonLazy() {
    if (binding_->scope == detail::Scope::Transient) binding_->scope = detail::Scope::Single;
    binding_->nonLazy = true;
    return *this;
  }

 private:
  template <class Factory>
  static auto Adapt(Factory factory) {
    if constexpr (std::is_invocable_v<Factory&, DiContainer&>) {
      return factory;
    } else {
      return [factory = std::move(factory)](DiContainer&) mutable { return factory(); };
    }
  }

  template <class Impl>
  void SetUpcasts() {
    std::size_t index = 0;
    ((binding_->contracts[index++].upcast = &detail::UpcastTo<Impl, Contracts>), ...);
  }

  DiContainer* container_;
  std::shared_ptr<detail::Binding> binding_;
};

}  // namespace engine
