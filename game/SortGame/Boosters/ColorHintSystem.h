#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Challenges/IChallengeClock.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/SortGame/Boosters/ISortLevelField.h"
#include "game/SortGame/Rules/ColorHintRules.h"
#include "game/SortGame/SortModeConfigs.h"

namespace Game {

struct ColorHintSystemParts {
  std::shared_ptr<SortModeConfigs> configs;
  std::shared_ptr<ISortLevelField> field;
  std::shared_ptr<ILevelProvider> levels;
  std::shared_ptr<const IChallengesLevelProvider> challenges;
  std::shared_ptr<const ITimeAttackLevelProvider> timeAttack;
  std::shared_ptr<engine::SignalBus> signalBus;
  // Each none until its feature binds it: no rewarded ad is ready, a challenge offers no hint, no clock runs.
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser;
  std::shared_ptr<const IChallengeModeLevel> challengeLevel;
  std::shared_ptr<IChallengeClock> clock;
};

// The colour hint of a sort level: the first use on a level costs a rewarded ad, later ones (a restart
// included) are free. Showing it fires `ColorHintOpened`, which opens the window.
class ColorHintSystem final : public engine::IInitializable {
 public:
  static constexpr const char* Placement = "ColorsHint";

  explicit ColorHintSystem(ColorHintSystemParts parts);
  void Initialize() override;

  // The button's action; returns at once. Nothing where no hint is offered, so no ad is paid for a window
  // that would close at once.
  void TryGetHint();
  // Offered: the settings of this kind of play show hints at this level and the level has an entry.
  bool IsColorHintForCurrLevelExists() const;
  std::optional<std::vector<std::int32_t>> GetCurrColorHint() const;
  const ColorHintsConfig& Config() const { return config_; }
  // The window's opening: input and the challenge clock stop while it shows.
  void OnWindowOpened();
  // The window's close: input and the challenge clock come back.
  void OnWindowClosed();

 private:
  ColorHintPlay Play() const;
  void Compose();
  void ShowHint();
  engine::Task<void> WatchAd(std::string placement);
  void OnLevelStarted();

  ColorHintSystemParts parts_;
  ColorHintsConfig config_;
  ColorHintLevelState state_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
