/*
 * Decides whether the level in play has a colour hint, trades its first use for a rewarded ad and
 * opens it without one afterwards. The settings are composed when InitializeHome fires, so
 * Initialize has to subscribe before that signal. Play gathers a fresh snapshot of the mode, level
 * and challenge, which goes with config_ to ColorHintRules, while state_ keeps the purchase and
 * the count of openings across calls.
 */
#include "game/SortGame/Boosters/ColorHintSystem.h"

#include "engine/core/Log.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

ColorHintSystem::ColorHintSystem(ColorHintSystemParts parts) : parts_(std::move(parts)) {}

void ColorHintSystem::Initialize() {
  engine::SignalBus& bus = *parts_.signalBus;
  subscriptions_.push_back(bus.Subscribe<Flow::InitializeHome>([this] { Compose(); }));
  subscriptions_.push_back(bus.Subscribe<LevelStarted>([this] { OnLevelStarted(); }));
  // A restart keeps the purchase but begins the view count again; LevelStarted drops the purchase
  // too.
  subscriptions_.push_back(bus.Subscribe<LevelRestarted>([this] { state_.OnLevelRestarted(); }));
}

// The override record over a copy of the default one, so a second start-up composes from the same texts.
void ColorHintSystem::Compose() {
  config_ = parts_.configs->ColorHintsConfig;
  ColorHintRules::Compose(config_, parts_.configs->ColorHintsOverridenConfig);
}

ColorHintPlay ColorHintSystem::Play() const {
  ColorHintPlay play;
  play.sortModeCurrent = parts_.levels->CurrentMode() == GameMode::Sort;
  play.currentLevelNumber = parts_.levels->CurrentLevelNumber();
  if (parts_.field->HasLevel()) play.builtLevelId = parts_.field->Content().LevelId;
  play.challengeRunning = parts_.challenges->Active();
  // Outside a challenge the remaining fields keep their defaults, so the rules see just the mode,
  // level number and built level id.
  if (!play.challengeRunning) return play;
  if (const auto challenge = parts_.challenges->CurrentChallenge()) {
    play.timeAttack = challenge->IsTimeAttack;
    play.challengeLevelNumber = challenge->LevelNumber;
  }
  play.timeAttackLevelNumber = parts_.timeAttack->CurrentLevel();
  if (parts_.challengeLevel) {
    play.sortChallenge = parts_.challengeLevel->Mode() == GameMode::Sort;
    play.challengeModeLevelId = parts_.challengeLevel->ModeLevelId();
  }
  return play;
}

bool ColorHintSystem::IsColorHintForCurrLevelExists() const { return ColorHintRules::IsOffered(config_, Play()); }

std::optional<std::vector<std::int32_t>> ColorHintSystem::GetCurrColorHint() const {
  return ColorHintRules::CurrentHint(config_, Play());
}

void ColorHintSystem::TryGetHint() {
  const ColorHintPlay play = Play();
  if (!ColorHintRules::IsOffered(config_, play)) return;
  if (state_.Bought()) {
    ShowHint();
    return;
  }
  if (!parts_.advertiser || !parts_.advertiser->IsRewardedAdReady()) return;
  // Choose is dereferenced on the strength of IsOffered having passed for this same play.
  WatchAd(ColorHintRules::Choose(config_, play)->placement);
}

// Input and clock are stopped before the ad and, unless the result is Watched, released again
// through OnWindowClosed. An exception is logged and counts as not watched, because the flag is
// still false. After a watched ad nothing here resumes input; that is left to OnWindowClosed.
engine::Task<void> ColorHintSystem::WatchAd(std::string placement) {
  parts_.signalBus->Fire<BlockInput>();
  if (parts_.clock) parts_.clock->TryPauseTimer();
  bool watched = false;
  try {
    const Corvath::Ads::ShownAdResult shown = co_await parts_.advertiser->ShowRewardedAd(placement);
    watched = shown.AdResult == Corvath::Ads::AdResult::Watched;
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  if (!watched) {
    OnWindowClosed();
    co_return;
  }
  state_.MarkBought();
  parts_.signalBus->Fire<ColorHintReceived>();
  ShowHint();
}

void ColorHintSystem::ShowHint() { parts_.signalBus->Fire(ColorHintOpened{state_.Open()}); }

void ColorHintSystem::OnWindowOpened() {
  parts_.signalBus->Fire<BlockInput>();
  if (parts_.clock) parts_.clock->TryPauseTimer();
}

void ColorHintSystem::OnWindowClosed() {
  parts_.signalBus->Fire<ResumeInput>();
  if (parts_.clock) parts_.clock->TryPlayTimer();
}

void ColorHintSystem::OnLevelStarted() {
  state_.OnLevelStarted();
  parts_.signalBus->Fire<ColorHintReset>();
}

}  // namespace Game
