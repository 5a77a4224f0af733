#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/Views/Buttons/AdButtons.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Saves/ShopSaver.h"
#include "platform/notifications/DeviceClock.h"

namespace Game::Shop {

// Which parts of a count-down show, and the text after each.
struct CountdownFormat {
  bool showHours = true;
  bool showMinutes = true;
  bool showSeconds = true;
  std::string atHoursText = ":";
  std::string atMinutesText = ":";
  std::string atSecondsText;

  // Two digits a part at least: the hours are the whole hours left, so a day or more shows them all
  // ("25:00:00"); a time past its end reads as zero.
  std::string Format(double seconds) const;
};

// A count-down driven by the frames: it adds each frame's scaled time until it reaches its length.
class FrameTimer : public engine::Component {
 public:
  void StartTimer(double maxTime);
  virtual void StopTimer();
  float CurrTime() const { return static_cast<float>(currTime_); }
  float MaxTime() const { return static_cast<float>(maxTime_); }
  bool IsRunning() const { return isRunning_; }
  engine::UiEvent<>& TimerStarted() { return started_; }
  engine::UiEvent<>& TimerEnded() { return ended_; }
  engine::UiEvent<double>& TimerUpdated() { return updated_; }

 protected:
  void Update() override;
  virtual void OnTimerStarted() {}
  virtual void OnTimerStepped() {}

 private:
  double currTime_ = 0;
  double maxTime_ = 0;
  bool isRunning_ = false;
  engine::UiEvent<> started_;
  engine::UiEvent<> ended_;
  engine::UiEvent<double> updated_;
};

// The count-down on a button: the button stays off and the text shows the time left while it runs.
class ButtonTimer final : public FrameTimer {
 public:
  void Inject(std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser) {
    advertiser_ = OptionalAdvertiser(std::move(advertiser));
  }
  void SetParts(engine::Button* button, engine::Text* timerText, CountdownFormat format) {
    button_ = button;
    timerText_ = timerText;
    format_ = std::move(format);
  }
  void StopTimer() override;

 protected:
  void OnTimerStarted() override;
  void OnTimerStepped() override;

 private:
  OptionalAdvertiser advertiser_;
  engine::Button* button_ = nullptr;
  engine::Text* timerText_ = nullptr;
  CountdownFormat format_;
};

// Pays the shop's ad coins for a watched rewarded ad, then rests for the configured cooldown. The cooldown's
// end is saved, so it resumes when the shop opens again; a clock set back so far that the time left reaches the
// whole cooldown lifts it for that opening.
class ShopMoreCoinsButton final : public RwAdButton {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<IShopAdCoinsReward> reward, std::shared_ptr<ShopConfigs> configs,
              std::shared_ptr<ShopSaver> saver, std::shared_ptr<platform::notifications::IDeviceClock> clock) {
    advertiser_ = OptionalAdvertiser(advertiser);
    RwAdButton::Inject(signals, std::move(advertiser));
    signals_ = std::move(signals);
    reward_ = std::move(reward);
    configs_ = std::move(configs);
    saver_ = std::move(saver);
    clock_ = std::move(clock);
  }
  void SetParts(engine::GameObject* activeContainer, engine::Text* coinsText, ButtonTimer* timer) {
    activeContainer_ = activeContainer;
    coinsText_ = coinsText;
    buttonTimer_ = timer;
  }

  engine::Task<void> WatchAd() override;
  void UpdateButtonInteractivity(bool isInteractable) override;
  void StartButtonTimer(double seconds);

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnAdWatched() override {}
  void OnAdSkipped() override {}

 private:
  void ResumeCooldown();
  void OnTimerEnded();

  std::shared_ptr<engine::SignalBus> signals_;
  OptionalAdvertiser advertiser_;
  std::shared_ptr<IShopAdCoinsReward> reward_;
  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<platform::notifications::IDeviceClock> clock_;
  engine::GameObject* activeContainer_ = nullptr;
  engine::Text* coinsText_ = nullptr;
  std::string coinsFormat_;
  ButtonTimer* buttonTimer_ = nullptr;
  engine::UiEvent<>::ListenerId timerEnded_ = 0;
};

}  // namespace Game::Shop
