#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/Rank/RankSaver.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

class IRankSystem {
 public:
  virtual ~IRankSystem() = default;
  virtual bool IsActive() const = 0;
  virtual std::int32_t CurrentRankLevel() const = 0;
  virtual std::int32_t CurrentRankProgress() const = 0;
  virtual std::int32_t CurrentRankProgressGoal() const = 0;
  virtual std::int32_t PreviousRankProgress() const = 0;
  // Adds the points and ranks up by at most one; checks no switch and saves nothing (the debug panel's
  // direct call relies on both).
  virtual void UpRankProgress(std::int32_t scorePoints) = 0;
};

// Turns the modes' score events into rank progress and announces every rank-up as RankUpdated.
class RankSystem final : public IRankSystem, public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<MordaneConfigs>, std::shared_ptr<RankSaver>,
                                     std::shared_ptr<engine::SignalBus>>;
  RankSystem(std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<RankSaver> saver,
             std::shared_ptr<engine::SignalBus> signalBus)
      : configs_(std::move(configs)), saver_(std::move(saver)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;

  bool IsActive() const override { return RankSwitches::IsRankSystemActive(saver_->CurrentSave(), *configs_); }
  std::int32_t CurrentRankLevel() const override { return saver_->CurrentSave().CurrentRankLevel; }
  std::int32_t CurrentRankProgress() const override { return saver_->CurrentSave().CurrentRankProgress; }
  std::int32_t CurrentRankProgressGoal() const override { return saver_->CurrentSave().CurrentRankProgressGoal; }
  std::int32_t PreviousRankProgress() const override { return saver_->CurrentSave().PreviousRankProgress; }
  void UpRankProgress(std::int32_t scorePoints) override;

 private:
  void OnScoreUpdated(const ScoreUpdated& score);
  void UpRankLevel(std::int32_t scorePoints, std::int32_t oldProgress);

  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<RankSaver> saver_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  engine::Subscription scoreUpdated_;
};

// The last rank-up of this run of the app, for the windows that show it; not saved.
class RankUpdateStatus final : public engine::IInitializable {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit RankUpdateStatus(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  void Initialize() override {
    rankUpdated_ = signalBus_->Subscribe<RankUpdated>([this](const RankUpdated& update) { info_ = update; });
  }
  const std::optional<RankUpdated>& RankUpdatedInfo() const { return info_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::optional<RankUpdated> info_;
  engine::Subscription rankUpdated_;
};

}  // namespace Game
