#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/di/TypeId.h"
#include "engine/signals/SignalChannel.h"
#include "engine/signals/SignalDeclaration.h"
#include "engine/signals/SignalError.h"
#include "engine/signals/Subscription.h"

namespace engine {

// Synchronous signals. A signal is a plain struct; its type must be declared before anyone subscribes to it
// or fires it (SignalError otherwise). Firing calls the subscribers at once, in subscription order:
//  - a subscriber removed before its turn is not called; one added during a fire is called from the next;
//  - a handler may fire signals itself (the same one included);
//  - a subscriber whose owner token has ended is skipped and dropped;
//  - when a subscriber throws, the others are still called, and the first failure then reaches the firer
//    (further ones are logged): one faulty listener must not keep the rest from hearing the signal, and the
//    firer still learns that its signal was not handled cleanly.
// Firing with no subscriber logs a warning unless the signal was declared with OptionalSubscriber().
// Main thread only: nothing here is synchronised.
class SignalBus {
 public:
  // Declaring again is harmless and returns the same declaration.
  template <class T>
  SignalDeclaration DeclareSignal() {
    return DeclareSignal(TypeId::Of<T>());
  }
  template <class T>
  bool IsDeclared() const {
    return channels_.contains(TypeId::Of<T>());
  }

  // handler(const T&) or handler(); keep the Subscription for as long as the handler should be called.
  template <class T, class Handler>
  [[nodiscard]] Subscription Subscribe(Handler&& handler, LifetimeToken owner = {}) {
    return Subscribe(TypeId::Of<T>(), Erase<T>(std::forward<Handler>(handler)), std::move(owner));
  }

  template <class T>
  void Fire(const T& signal) {
    Fire(TypeId::Of<T>(), &signal);
  }
  template <class T>
  void Fire() {
    Fire(T{});
  }

  // Type-erased forms, for code that handles signal types generically: the handler receives a pointer to
  // the fired signal, whose type is `type`.
  SignalDeclaration DeclareSignal(TypeId type);
  [[nodiscard]] Subscription Subscribe(TypeId type, SignalChannel::Handler handler, LifetimeToken owner = {});
  void Fire(TypeId type, const void* signal);

 private:
  template <class T, class Handler>
  static SignalChannel::Handler Erase(Handler&& handler) {
    using F = std::decay_t<Handler>;
    if constexpr (std::is_invocable_v<F&, const T&>) {
      return [call = F(std::forward<Handler>(handler))](const void* signal) mutable {
        call(*static_cast<const T*>(signal));
      };
    } else {
      static_assert(std::is_invocable_v<F&>, "a signal handler takes const T& or nothing");
      return [call = F(std::forward<Handler>(handler))](const void*) mutable { call(); };
    }
  }

  const std::shared_ptr<SignalChannel>& Declared(TypeId type, const char* use) const;

  std::unordered_map<TypeId, std::shared_ptr<SignalChannel>> channels_;
};

}  // namespace engine
