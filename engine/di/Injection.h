#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

// How a class states what it needs from the container, in one place:
//
//  * constructor injection: the class lists its constructor's parameters once, and the container calls
//    that constructor with resolved arguments:
//        class Foo {
//         public:
//          using Inject = engine::Constructor<std::shared_ptr<IBar>, engine::Lazy<IBaz>>;
//          Foo(std::shared_ptr<IBar> bar, engine::Lazy<IBaz> baz);
//        };
//  * method injection: the class has one public, non-overloaded member `void Inject(...)`; the container
//    deduces its parameters, default-constructs the class and calls Inject. DiContainer::Inject(object) calls
//    it on an object made elsewhere.
//
// Parameter kinds. Extra arguments (given to Instantiate or Inject) are matched by exact type first.
//    std::shared_ptr<T>              an extra std::shared_ptr<T>, else Resolve<T>()
//    T& / const T& / T               an extra T (a const one never fills T&), else the container's instance
//    of
//                                    T (a copy for T by value); a reference to a transient is refused, as it
//                                    would dangle; DiContainer& is the container itself
//    engine::Lazy<T>                 resolved at its first use (breaks a dependency cycle)
//    std::vector<std::shared_ptr<T>> ResolveAll<T>(), in binding order
//    engine::Id<"name", P>           P (any of the above but a reference) from the bindings with that id
namespace engine {

template <class... Params>
struct Constructor {};

// A string usable as a template argument: Id<"remote", std::shared_ptr<IFetcher>>.
template <std::size_t N>
struct FixedString {
  constexpr FixedString(const char (&text)[N]) {
    std::copy_n(text, N, value);
  }  // NOLINT: implicit on purpose
  constexpr std::string_view View() const { return std::string_view(value, N - 1); }
  char value[N];
};

// An identified dependency: converts to the wrapped parameter, so a constructor may take the plain type.
template <FixedString Name, class P>
class Id {
  static_assert(!std::is_reference_v<P>, "identified dependencies are held by value: use std::shared_ptr<T>");

 public:
  static constexpr std::string_view kName = Name.View();

  explicit Id(P value) : value_(std::move(value)) {}

  P& Get() & { return value_; }
  const P& Get() const& { return value_; }
  operator P&() & { return value_; }             // NOLINT: implicit on purpose
  operator const P&() const& { return value_; }  // NOLINT
  operator P() && { return std::move(value_); }  // NOLINT
  decltype(auto) operator->() const { return value_.operator->(); }

 private:
  P value_;
};

}  // namespace engine
