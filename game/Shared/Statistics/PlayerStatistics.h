#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/Scripts/Utils/StoredPreference.h"

namespace Game {

// Counts the app's sessions (home starts) in the preference "StoredSessionsCount" and announces each
// new count; the first session is 1.
class PlayerStatistics final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit PlayerStatistics(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  void Initialize() override;

  std::int32_t SessionsCount() { return Stored().Value(); }
  void SetSessionsCount(std::int32_t count) { Stored().SetValue(count); }
  void IncrementSessionsCount();

 private:
  Corvath::Utils::StoredPreference<std::int32_t>& Stored();

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::optional<Corvath::Utils::StoredPreference<std::int32_t>> sessionsCount_;
  engine::Subscription initializeHome_;
};

// The level-end windows shown since the last medium-rectangle ad; lives with the process.
class MrecWindowsCounter final {
 public:
  std::int32_t MrecWindowNumber() const { return mrecWindowNumber_; }
  void SetMrecWindowNumber(std::int32_t number) { mrecWindowNumber_ = number; }

 private:
  std::int32_t mrecWindowNumber_ = 0;
};

}  // namespace Game
