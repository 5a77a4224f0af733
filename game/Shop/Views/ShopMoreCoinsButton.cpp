/*
 * Runs the cooldown between rewarded ads that pay shop coins. FrameTimer counts frame time and
 * raises events, ButtonTimer adds the text and button state through its overrides, and
 * ShopMoreCoinsButton ties the timer to a saved end time. WatchAd fires the coin signal and starts
 * the cooldown; when the timer ends, OnTimerEnded clears the saved end. On a later Start,
 * ResumeCooldown rebuilds the count-down from that saved time.
 */
#include "game/Shop/Views/ShopMoreCoinsButton.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "game/Shop/Logic/ShopSignals.h"
#include "game/Shop/Settings/ShopViewSettings.h"

namespace Game::Shop {

namespace {

const engine::Logger kMoreCoinsLog{"Shop"};

std::string TwoDigits(long long value) {
  char text[24];
  std::snprintf(text, sizeof(text), "%02lld", value);
  return text;
}

std::string DescribeUtc(platform::notifications::UtcTime at) {
  return std::to_string(at.time_since_epoch().count()) + " ms";
}

}  // namespace

std::string CountdownFormat::Format(double seconds) const {
  // The fraction is cut off: 3725.9 becomes 3725, which gives 1 hour, 62 % 60 = 2 minutes and 5
  // seconds, or "01:02:05" in the default format.
  const long long left = seconds > 0 ? static_cast<long long>(seconds) : 0;
  std::string text;
  if (showHours) text += TwoDigits(left / 3600) + atHoursText;
  if (showMinutes) text += TwoDigits(left / 60 % 60) + atMinutesText;
  if (showSeconds) text += TwoDigits(left % 60) + atSecondsText;
  return text;
}

void FrameTimer::StartTimer(double maxTime) {
  maxTime_ = maxTime;
  currTime_ = 0;
  isRunning_ = true;
  OnTimerStarted();
  started_.Invoke();
}

void FrameTimer::StopTimer() {
  // Cleared before the event, so OnTimerEnded, which asks IsRunning through
  // UpdateButtonInteractivity, already sees a stopped timer.
  isRunning_ = false;
  ended_.Invoke();
}

void FrameTimer::Update() {
  if (!isRunning_) return;
  currTime_ += engine::Time::DeltaTime();
  updated_.Invoke(maxTime_ - currTime_);
  if (currTime_ >= maxTime_) StopTimer();
  // Checked again because StopTimer or a listener may have changed the state during this frame.
  if (isRunning_) OnTimerStepped();
}

void ButtonTimer::OnTimerStarted() {
  if (timerText_ != nullptr) {
    timerText_->GetGameObject().SetActive(true);
    timerText_->SetText(format_.Format(MaxTime()));
  }
  if (button_ != nullptr) button_->SetInteractable(false);
}

void ButtonTimer::StopTimer() {
  if (timerText_ != nullptr) timerText_->GetGameObject().SetActive(false);
  if (button_ != nullptr) button_->SetInteractable(advertiser_.IsRewardedAdReady());
  FrameTimer::StopTimer();
}

void ButtonTimer::OnTimerStepped() {
  if (timerText_ != nullptr) timerText_->SetText(format_.Format(MaxTime() - CurrTime()));
}

void ShopMoreCoinsButton::Start() {
  RwAdButton::Start();
  // Runs before the listener is added, so a StopTimer inside it does not reach OnTimerEnded and
  // the saved end is kept.
  ResumeCooldown();
  if (buttonTimer_ != nullptr) timerEnded_ = buttonTimer_->TimerEnded().AddListener([this] { OnTimerEnded(); });
  if (!configs_ || !configs_->GeneralConfig.AdButtonData.IsEnabled) {
    GetGameObject().SetActive(false);
    return;
  }
  reward_->Calculate();
  if (coinsText_ == nullptr) return;
  // Kept once, because the next line overwrites the text and its placeholder.
  if (coinsFormat_.empty()) coinsFormat_ = coinsText_->GetText();
  coinsText_->SetText(FormatShopValue(coinsFormat_, reward_->Reward()));
}

void ShopMoreCoinsButton::ResumeCooldown() {
  if (buttonTimer_ == nullptr) return;
  const auto end = saver_->ShopMoreCoinsButtonTimerEndPrediction();
  if (!end) {
    buttonTimer_->StopTimer();
    return;
  }
  const double remaining = std::chrono::duration<double>(*end - clock_->UtcNow()).count();
  // An end already passed gives a negative remaining time, which a cooldown of zero or more also
  // exceeds: the timer then stops on its first Update, and OnTimerEnded clears the saved end.
  if (configs_->GeneralConfig.AdButtonData.Timer > remaining) {
    StartButtonTimer(remaining);
  } else {
    buttonTimer_->StopTimer();
  }
}

engine::Task<void> ShopMoreCoinsButton::WatchAd() {
  const engine::WeakRef<ShopMoreCoinsButton> self = engine::MakeWeak(this);
  const bool watched = co_await reward_->WatchAdToApply();
  // The button may be destroyed during the ad, so the weak reference is tested before any member
  // is touched.
  if (!self || !watched) co_return;
  signals_->Fire(GetMoreShopCoins{reward_->Reward()});
  StartButtonTimer(configs_->GeneralConfig.AdButtonData.Timer);
}

void ShopMoreCoinsButton::StartButtonTimer(double seconds) {
  if (activeContainer_ != nullptr) activeContainer_->SetActive(false);
  if (buttonTimer_ != nullptr) buttonTimer_->StartTimer(seconds);
  const auto now = clock_->UtcNow();
  // The saved end drops fractions of a second: 12.7 seconds save now plus 12, while the running
  // timer keeps 12.7.
  const auto end = std::chrono::time_point_cast<std::chrono::milliseconds>(
      now + std::chrono::seconds(static_cast<long long>(seconds)));
  saver_->SaveShopMoreCoinsButtonTimerEndPrediction(end);
  kMoreCoinsLog.Info("StartButtonTimer now = " + DescribeUtc(now) + " *** end = " + DescribeUtc(end));
  UpdateButtonInteractivity(advertiser_.IsRewardedAdReady());
}

void ShopMoreCoinsButton::OnTimerEnded() {
  if (activeContainer_ != nullptr) activeContainer_->SetActive(true);
  saver_->SaveShopMoreCoinsButtonTimerEndPrediction(std::nullopt);
  UpdateButtonInteractivity(advertiser_.IsRewardedAdReady());
}

void ShopMoreCoinsButton::UpdateButtonInteractivity(bool isInteractable) {
  const bool running = buttonTimer_ != nullptr && buttonTimer_->IsRunning();
  // The cooldown outranks ad readiness: a ready ad can't enable the button while the timer runs.
  RwAdButton::UpdateButtonInteractivity(isInteractable && !running);
}

void ShopMoreCoinsButton::OnDestroy() {
  RwAdButton::OnDestroy();
  // The listener captures a raw this, so it has to leave the timer before the button goes.
  if (buttonTimer_ != nullptr) buttonTimer_->TimerEnded().RemoveListener(timerEnded_);
}

}  // namespace Game::Shop
