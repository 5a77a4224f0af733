#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/SortGame/Rules/SortBoosterConfigs.h"

namespace Game {

// Where play stands, as far as colour hints look at it.
struct ColorHintPlay {
  bool challengeRunning = false;
  // The running challenge replays a sort level.
  bool sortChallenge = false;
  bool timeAttack = false;
  std::int32_t timeAttackLevelNumber = 0;
  // The challenge's own number, and the id of the mode level it replays.
  std::int32_t challengeLevelNumber = 0;
  std::string challengeModeLevelId;
  // The sort mode is the current mode.
  bool sortModeCurrent = false;
  std::int32_t currentLevelNumber = 0;
  // The id of the level content the field was built from.
  std::string builtLevelId;
};

// The settings, level number and level id that decide the hint in one kind of play.
struct ColorHintChoice {
  std::optional<ModeColorHintsConfig> settings;
  std::int32_t levelNumber = 0;
  std::string levelId;
  // The rewarded-ad placement of the first use on a level.
  std::string placement;
};

// Colour hints: the composed configuration, which play offers one, and the hint's colours.
class ColorHintRules {
 public:
  // The override record into the default one, in place: its entries replace the colours of the default
  // entries of the same id (ignoring case) or are appended after them, in order; its mode settings, where
  // present, replace the default's.
  static void Compose(ColorHintsConfig& defaults, const ColorHintsConfig& overrides);
  // None where no hint exists: a challenge of another mode, or another current mode.
  static std::optional<ColorHintChoice> Choose(const ColorHintsConfig& config, const ColorHintPlay& play);
  // The settings switch hints on, the number is at least MinLevel and not excluded.
  static bool SettingsOffer(const std::optional<ModeColorHintsConfig>& settings, std::int32_t levelNumber);
  // The first entry for the id, compared ignoring case.
  static const ColorHint* Find(const ColorHintsConfig& config, std::string_view levelId);
  // The hint button is offered only where the settings offer a hint and the level has an entry, so that
  // no ad is ever paid for a hint that cannot be shown.
  static bool IsOffered(const ColorHintsConfig& config, const ColorHintPlay& play);
  // The current level's colours; logs the search and its result.
  static std::optional<std::vector<std::int32_t>> CurrentHint(const ColorHintsConfig& config,
                                                              const ColorHintPlay& play);
};

// Whether the hint on this level is paid for, and how often it was opened. The first use on a level costs
// a rewarded ad; a restart keeps the hint paid, a new level does not.
class ColorHintLevelState {
 public:
  bool Bought() const { return bought_; }
  int OpenedHints() const { return opened_; }
  void MarkBought() { bought_ = true; }
  // Counts an opening and returns the new count.
  int Open() { return ++opened_; }
  void OnLevelStarted() {
    bought_ = false;
    opened_ = 0;
  }
  void OnLevelRestarted() { opened_ = 0; }

 private:
  bool bought_ = false;
  int opened_ = 0;
};

}  // namespace Game
