#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/signals/SignalBus.h"
#include "framework/Shared/PlatformSpecific/RateSaveData.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "framework/saves/SaveableComponent.h"

namespace VelloricGames::PlatformSpecific {

class IRateUsProvider {
 public:
  virtual ~IRateUsProvider() = default;
  // Whether the rate-us window was shown.
  virtual engine::Task<std::optional<bool>> TryShow() = 0;
  virtual void UpdateAskAbility(bool ability) = 0;
};

// The rate-us bookkeeping ("RateUs" record): whether the player rated, may still be asked, and how often
// the window was opened. The game's provider adds its own show rules and opens its own windows.
class RateUsProvider : public Corvath::Saves::SaveableComponent<RateSaveData>, public IRateUsProvider {
 public:
  RateUsProvider(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder,
                 std::shared_ptr<engine::SignalBus> signals)
      : SaveableComponent(std::move(saves)), uiBuilder_(std::move(uiBuilder)), signals_(std::move(signals)) {}

  // Enrols the record and follows GameRated.
  void Initialize() override;

  engine::Task<std::optional<bool>> TryShow() override;
  void UpdateAskAbility(bool ability) override;
  // How many times the rate-us window has been shown.
  int ShowCounter() const { return showCounter_; }

  RateSaveData Serialize() override;
  void Deserialize(const RateSaveData& save, Corvath::Saves::UtcTime) override;

 protected:
  // Opens the rate-us window; true when it was shown. The base opens a RateUsWindow on the local root and
  // answers at once; the game's provider opens its own and answers when its flow ends.
  virtual engine::Task<bool> ShowWindow();
  virtual void SaveShowPlayerSession() = 0;
  virtual bool CanBeShown() const { return !rated_ && canAsk_; }

  bool rated_ = false;
  bool canAsk_ = true;
  int showCounter_ = 0;
  int lastShowSession_ = 0;
  std::shared_ptr<Corvath::Ui::UiBuilder> uiBuilder_;

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  engine::Subscription ratedSubscription_;
};

}  // namespace VelloricGames::PlatformSpecific
