#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "framework/Scripts/Flow/LockableCommand.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Ads/AdLevelState.h"
#include "game/SignupRewardSystem/SignupAnalytics.h"
#include "game/SignupRewardSystem/SignupReturnFlow.h"
#include "game/SignupRewardSystem/SignupRewardSystemConfig.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"
#include "platform/notifications/DeviceClock.h"

namespace Game {

// A window step of a sequence: when its check passes it opens its window and holds the sequence until that
// window begins to close; otherwise the sequence goes on at once.
class CheckableWindowCommand : public Corvath::Commands::LockableCommand {
 protected:
  void Perform() final;
  virtual bool Check() = 0;
  virtual Corvath::Ui::Window& Show() = 0;

 private:
  // The window may outlive the command (a sequence given up meanwhile).
  engine::Lifetime lifetime_;
};

// The simulated return check at a start, while the player has pressed sign-up and no gift was taken.
class TryOpenSignupFakeClaimWindowOnStartCommand final : public CheckableWindowCommand {
 public:
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<SignupAnalytics> analytics, std::shared_ptr<Corvath::Ui::UiBuilder> windows) {
    config_ = std::move(config);
    saver_ = std::move(saver);
    analytics_ = std::move(analytics);
    windows_ = std::move(windows);
  }

 protected:
  bool Check() override;
  Corvath::Ui::Window& Show() override;

 private:
  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<SignupAnalytics> analytics_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

// The partner check at a start, started without holding the sequence.
class TryOpenSignupClaimWindowOnStartCommand final : public Corvath::Commands::LockableCommand {
 public:
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<SignupReturnFlow> returnFlow) {
    config_ = std::move(config);
    saver_ = std::move(saver);
    returnFlow_ = std::move(returnFlow);
  }

 protected:
  void Perform() override;

 private:
  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<SignupReturnFlow> returnFlow_;
};

// Whether the offer may open by itself after a won level now: on, not taken, under its count and once a
// day when so configured, some mode past the first level, and enough levels of the played mode since the
// last time (a challenge other than the time attack never).
bool MaySignupOfferOpenAfterLevel(const SignupRewardSystemMainConfig& config, const ISignupRewardSystemSaver& saver,
                                  const Ads::AdLevelState& levels, Corvath::Saves::UtcTime now);

// Opens the offer after a won level by the pacing rules and notes the opening.
class TryOpenSignupWindowAfterLevelCommand final : public CheckableWindowCommand {
 public:
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<Ads::IAdLevelState> levels, std::shared_ptr<platform::notifications::IDeviceClock> clock,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows) {
    config_ = std::move(config);
    saver_ = std::move(saver);
    levels_ = std::move(levels);
    clock_ = std::move(clock);
    windows_ = std::move(windows);
  }

 protected:
  bool Check() override;
  Corvath::Ui::Window& Show() override;

 private:
  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<Ads::IAdLevelState> levels_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
