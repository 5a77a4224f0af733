#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A listener on a view's event, removed when the hook is reset or destroyed.
class MissionHook {
 public:
  MissionHook() = default;
  explicit MissionHook(std::function<void()> remove) : remove_(std::move(remove)) {}
  template <class... Args>
  static MissionHook On(engine::UiEvent<Args...>& event, std::function<void()> listener) {
    const auto id = event.AddListener([listener = std::move(listener)](Args...) { listener(); });
    return MissionHook([&event, id] { event.RemoveListener(id); });
  }
  MissionHook(MissionHook&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  MissionHook& operator=(MissionHook&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  MissionHook(const MissionHook&) = delete;
  MissionHook& operator=(const MissionHook&) = delete;
  ~MissionHook() { Reset(); }

  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }
  bool IsSet() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

// At most one delayed check on real time: scheduling another or cancelling drops the pending one, and so
// does destroying the holder.
class PendingCheck {
 public:
  void Schedule(double seconds, std::function<void()> check) {
    Cancel();
    Run(lifetime_->Token(), seconds, std::move(check));
  }
  void Cancel() { lifetime_ = std::make_unique<engine::Lifetime>(); }

 private:
  static engine::Task<void> Run(engine::LifetimeToken token, double seconds, std::function<void()> check) {
    co_await engine::OwnedBy(token);
    co_await engine::Delay(seconds);
    check();
  }

  std::unique_ptr<engine::Lifetime> lifetime_ = std::make_unique<engine::Lifetime>();
};

}  // namespace Game
