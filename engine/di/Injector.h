/*
 * Turns a list of parameter types into arguments and uses them to build or fill an object.
 * WithResolvedArgs chooses a Param specialisation for each type; that one takes a matching extra
 * argument where it may, or else asks the container, and the results go to a constructor or an
 * Inject method. Construct is the way in for making a whole object. A class uses the name Inject
 * either for a Constructor list or for a method, so it is filled through one or the other.
 */
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/Injection.h"
#include "engine/di/Lazy.h"
#include "engine/di/TypeId.h"

// How the container fills the parameters of injected constructors and Inject methods.
namespace engine::detail {

// The extra arguments of one Instantiate call, each used by at most one parameter of its exact type.
class ExtraArgs {
 public:
  struct Arg {
    TypeId type;
    void* object;
    bool readOnly;  // given as const: never handed to a T& parameter
    bool used = false;
  };

  ExtraArgs() = default;
  explicit ExtraArgs(std::span<Arg> args) : args_(args) {}

  // Hands out the first unused match in argument order, so two extras of one type go to two
  // parameters of that type in turn. Null means that no extra fits and the caller should go to the
  // container.
  void* Take(TypeId type, bool writable = false) {
    for (Arg& arg : args_) {
      if (!arg.used && arg.type == type && !(writable && arg.readOnly)) {
        arg.used = true;
        return arg.object;
      }
    }
    return nullptr;
  }

 private:
  std::span<Arg> args_;
};

template <class... Extra>
auto MakeExtraArgs(Extra&... extra) {
  // The array points at the caller's objects without copying them, so they must outlive the call.
  // TypeId drops const, which is why readOnly records it separately before the const_cast.
  return std::array<ExtraArgs::Arg, sizeof...(Extra)>{
      ExtraArgs::Arg{TypeId::Of<Extra>(), const_cast<void*>(static_cast<const void*>(std::addressof(extra))),
                     std::is_const_v<Extra>}...};
}

struct InjectContext {
  DiContainer& container;
  ExtraArgs& extras;
};

std::string NeedsSharedBindingMessage(TypeId type);

// A plain parameter: T&, const T&, T.
template <class P>
struct Param {
  using Type = std::remove_cvref_t<P>;
  using Stored = std::conditional_t<std::is_reference_v<P>, P, Type>;

  static Stored Resolve(InjectContext& context, std::string_view id) {
    // A named parameter skips the extras, since these are matched by type alone and carry no id.
    if (id.empty()) {
      // True for T& but not for const T& or T. With a const Config as an extra, a Config&
      // parameter passes over it and resolves from the container, while a const Config& takes it.
      constexpr bool writable = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
      if (void* extra = context.extras.Take(TypeId::Of<Type>(), writable)) return *static_cast<Type*>(extra);
    }
    ResolvedObject resolved = ResolveErased(context.container, TypeId::Of<Type>(), id);
    // A reference to a transient would dangle as soon as this call returns.
    if (std::is_reference_v<P> && !resolved.shared)
      throw DiError(NeedsSharedBindingMessage(TypeId::Of<Type>()));
    // For a T parameter the copy is made before `resolved` lets go of the object, so a transient
    // works here.
    return *static_cast<Type*>(resolved.object.get());
  }
};

template <class T>
struct Param<std::shared_ptr<T>> {
  using Stored = std::shared_ptr<T>;
  static Stored Resolve(InjectContext& context, std::string_view id) {
    if (id.empty()) {
      // Matches an extra that is itself a shared_ptr<T>; an extra given as a plain T is not
      // considered.
      if (void* extra = context.extras.Take(TypeId::Of<Stored>())) return *static_cast<Stored*>(extra);
    }
    return std::static_pointer_cast<T>(
        std::move(ResolveErased(context.container, TypeId::Of<T>(), id).object));
  }
};

template <class T>
struct Param<Lazy<T>> {
  using Stored = Lazy<T>;
  static Stored Resolve(InjectContext& context, std::string_view id) {
    // Resolves nothing yet: only the container and the id are kept, which lets two classes depend
    // on each other.
    return Lazy<T>(context.container, std::string(id));
  }
};

template <class T>
struct Param<std::vector<std::shared_ptr<T>>> {
  using Stored = std::vector<std::shared_ptr<T>>;
  static Stored Resolve(InjectContext& context, std::string_view id) {
    return CastAll<T>(ResolveAllErased(context.container, TypeId::Of<T>(), id));
  }
};

template <FixedString Name, class P>
struct Param<Id<Name, P>> {
  using Stored = Id<Name, P>;
  // The id passed in is ignored in favour of Name, and the inner type P decides how the value is
  // fetched.
  static Stored Resolve(InjectContext& context, std::string_view) {
    return Stored(Param<P>::Resolve(context, Name.View()));
  }
};

// Keep this list in step with the Param specialisations above. Without an entry, a const
// std::shared_ptr<T>& parameter would fall to the plain Param, which looks for a binding of the
// pointer type itself.
template <class T>
struct IsWrapperParam : std::false_type {};
template <class T>
struct IsWrapperParam<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsWrapperParam<Lazy<T>> : std::true_type {};
template <class T>
struct IsWrapperParam<std::vector<std::shared_ptr<T>>> : std::true_type {};
template <FixedString Name, class P>
struct IsWrapperParam<Id<Name, P>> : std::true_type {};

// Wrapper kinds are recognised whatever their cv-ref qualification; plain parameters keep theirs.
template <class P>
using ParamOf = std::conditional_t<IsWrapperParam<std::remove_cvref_t<P>>::value,
                                   Param<std::remove_cvref_t<P>>, Param<P>>;

// Resolves every parameter, left to right, then calls `call` with them.
template <class... Ps, class Call>
decltype(auto) WithResolvedArgs(InjectContext& context, Call&& call) {
  // Braces fix the left-to-right order, which parentheses would not; the order decides which
  // parameter gets which extra. The empty id marks each parameter as unnamed.
  std::tuple<typename ParamOf<Ps>::Stored...> args{ParamOf<Ps>::Resolve(context, {})...};
  // Moving the tuple passes stored values as rvalues, while stored T& elements stay lvalues. The
  // values die when the call returns, so the callee must not keep references to them.
  return std::apply(std::forward<Call>(call), std::move(args));
}

template <class T>
struct IsConstructor : std::false_type {};
template <class... Ps>
struct IsConstructor<Constructor<Ps...>> : std::true_type {};

template <class T>
concept DeclaresConstructor = requires {
  typename T::Inject;
}
&&IsConstructor<typename T::Inject>::value;

// Holds only for a single accessible, non-static method: the address of an overloaded Inject has
// no one type, so such a class does not qualify.
template <class T>
concept HasInjectMethod = requires {
  &T::Inject;
}
&&std::is_member_function_pointer_v<decltype(&T::Inject)>;

// What the container can make with FromNew: a concrete class with a declared or a default constructor.
template <class T>
concept Creatable = !std::is_abstract_v<T> && (DeclaresConstructor<T> || std::is_default_constructible_v<T>);

// The unnamed Constructor argument carries no data; it is there so that Ps can be deduced from it.
template <class T, class... Ps>
std::shared_ptr<T> ConstructWith(InjectContext& context, Constructor<Ps...>) {
  return WithResolvedArgs<Ps...>(context, [](auto&&... args) {
    static_assert(std::is_constructible_v<T, decltype(args)...>,
                  "the class's Inject constructor list does not match a constructor");
    return std::make_shared<T>(std::forward<decltype(args)>(args)...);
  });
}

// C is deduced apart from T because an Inject method inherited from a base has the base's member
// pointer type.
template <class T, class C, class R, class... Ps>
void CallInject(T& object, R (C::*method)(Ps...), InjectContext& context) {
  WithResolvedArgs<Ps...>(context,
                          [&](auto&&... args) { (object.*method)(std::forward<decltype(args)>(args)...); });
}

template <class T>
void InjectMembers(T& object, InjectContext& context) {
  if constexpr (HasInjectMethod<T>) CallInject(object, &T::Inject, context);
}

// Makes a T: its declared constructor (or the default one), then its Inject method.
template <class T>
std::shared_ptr<T> Construct(InjectContext& context) {
  static_assert(Creatable<T>,
                "the container cannot make this type: abstract, or no default constructor and "
                "no `using Inject = engine::Constructor<...>`");
  std::shared_ptr<T> object;
  if constexpr (DeclaresConstructor<T>) {
    object = ConstructWith<T>(context, typename T::Inject{});
  } else {
    object = std::make_shared<T>();
  }
  // Runs once a shared_ptr owns the object, so an Inject method can use shared_from_this, which a
  // constructor cannot. If it throws, the object is released.
  InjectMembers(*object, context);
  return object;
}

}  // namespace engine::detail
