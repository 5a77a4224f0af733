/*
 * Gathers what the sign-up signals have in common, so that callers pass only what they alone know,
 * such as the trigger or the session. The level comes from the level state, the start of the time
 * away from the saver and the kind of check from the config. None of these values is kept between
 * calls, so a config changed at run time counts from the next signal.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Ads/AdLevelState.h"
#include "game/SignupRewardSystem/SignupRewardSignals.h"
#include "game/SignupRewardSystem/SignupRewardSystemConfig.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// Fires the sign-up flow's four signals with the level of now and the time spent out of the game.
class SignupAnalytics {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Ads::IAdLevelState>,
                                     std::shared_ptr<ISignupRewardSystemSaver>, std::shared_ptr<SignupRewardSystemConfig>,
                                     std::shared_ptr<platform::notifications::IDeviceClock>>;
  // The parameters stand in the order of the types in Inject; change both together.
  SignupAnalytics(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Ads::IAdLevelState> levels,
                  std::shared_ptr<ISignupRewardSystemSaver> saver, std::shared_ptr<SignupRewardSystemConfig> config,
                  std::shared_ptr<platform::notifications::IDeviceClock> clock)
      : signalBus_(std::move(signalBus)),
        levels_(std::move(levels)),
        saver_(std::move(saver)),
        config_(std::move(config)),
        clock_(std::move(clock)) {}

  void PopupShown(const std::string& trigger, const std::string& result) const;
  void ButtonClicked(const std::string& trigger) const;
  // `shared`: "data_shared" or "data_not_shared"; `session`: "current" or "next".
  void Returned(bool shared, const std::string& session) const;
  void RewardClaimed() const;
  // Measured from the saver's Time to the device clock's now, as text.
  std::string TimeSpentOutOfGame() const;

 private:
  std::int32_t LevelNumber() const { return levels_->Read().CurrentLevelNumber; }
  // False in fake mode, so that simulated returns and claims can be told apart from real ones.
  bool IsRealCheck() const { return !config_->Data.UseFakeChecking; }

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Ads::IAdLevelState> levels_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
};

}  // namespace Game
