#pragma once

#include <atomic>
#include <memory>

namespace engine {

// A shared flag that says whether an object still exists. The owner holds a Lifetime and ends it when the
// object is destroyed; anything that outlives the object (a weak reference, a pending task continuation, a
// tween callback) holds a LifetimeToken and checks it before touching the object.
class LifetimeToken {
 public:
  LifetimeToken() = default;
  bool IsAlive() const { return flag_ && flag_->load(std::memory_order_acquire); }
  bool IsBound() const { return static_cast<bool>(flag_); }
  explicit operator bool() const { return IsAlive(); }

 private:
  friend class Lifetime;
  explicit LifetimeToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<const std::atomic<bool>> flag_;
};

class Lifetime {
 public:
  Lifetime() : flag_(std::make_shared<std::atomic<bool>>(true)) {}
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifetimeToken Token() const { return LifetimeToken(flag_); }
  bool IsAlive() const { return flag_->load(std::memory_order_acquire); }
  void End() { flag_->store(false, std::memory_order_release); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

// A non-owning pointer that answers null once its target's lifetime has ended.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target, LifetimeToken token) : target_(target), token_(std::move(token)) {}

  T* Get() const { return token_.IsAlive() ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { *this = WeakRef(); }
  const LifetimeToken& Token() const { return token_; }

 private:
  T* target_ = nullptr;
  LifetimeToken token_;
};

}  // namespace engine
