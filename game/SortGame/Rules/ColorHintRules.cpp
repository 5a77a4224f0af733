/*
 * Decides whether a level has a colour hint and which colours it shows. Compose merges overrides
 * into the default configuration. Choose picks the settings, level number and level id for the
 * current kind of play, and both IsOffered and CurrentHint build on its answer. IsOffered also
 * checks the settings, while CurrentHint only looks up the entry and logs the outcome.
 */
#include "game/SortGame/Rules/ColorHintRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Game {
namespace {

void ReplaceIfPresent(std::optional<ModeColorHintsConfig>& target, const std::optional<ModeColorHintsConfig>& source) {
  if (source) target = source;
}

std::string Joined(const std::vector<std::int32_t>& colours) {
  std::string text;
  for (std::size_t i = 0; i < colours.size(); ++i) text += (i == 0 ? "" : ",") + std::to_string(colours[i]);
  return text;
}

}  // namespace

void ColorHintRules::Compose(ColorHintsConfig& defaults, const ColorHintsConfig& overrides) {
  std::vector<ColorHint> added;
  for (const ColorHint& entry : overrides.ColorHints) {
    auto found = std::find_if(defaults.ColorHints.begin(), defaults.ColorHints.end(), [&](const ColorHint& hint) {
      return engine::EqualsIgnoringCase(hint.LevelId, entry.LevelId);
    });
    if (found != defaults.ColorHints.end()) {
      // The default entry keeps its place and its own spelling of the id.
      found->Colors = entry.Colors;
    } else {
      // New entries wait in a separate list, so the search above sees only the defaults. Two
      // override entries with the same new id are therefore both appended, and Find returns the
      // earlier one.
      added.push_back(entry);
    }
  }
  defaults.ColorHints.insert(defaults.ColorHints.end(), added.begin(), added.end());
  ReplaceIfPresent(defaults.ChallengesColorHintsConfig, overrides.ChallengesColorHintsConfig);
  ReplaceIfPresent(defaults.TimeAttackColorHintsConfig, overrides.TimeAttackColorHintsConfig);
  ReplaceIfPresent(defaults.SortColorHintsConfig, overrides.SortColorHintsConfig);
}

std::optional<ColorHintChoice> ColorHintRules::Choose(const ColorHintsConfig& config, const ColorHintPlay& play) {
  // A running challenge is tested first and decides alone: even when the sort mode is current, a
  // challenge of another mode gives no hint.
  if (play.challengeRunning) {
    if (!play.sortChallenge) return std::nullopt;
    if (play.timeAttack) {
      return ColorHintChoice{config.TimeAttackColorHintsConfig, play.timeAttackLevelNumber, play.challengeModeLevelId,
                             "ColorsHintTiAt"};
    }
    return ColorHintChoice{config.ChallengesColorHintsConfig, play.challengeLevelNumber, play.challengeModeLevelId,
                           "ColorsHintChal"};
  }
  if (!play.sortModeCurrent) return std::nullopt;
  return ColorHintChoice{config.SortColorHintsConfig, play.currentLevelNumber, play.builtLevelId, "ColorsHintSort"};
}

bool ColorHintRules::SettingsOffer(const std::optional<ModeColorHintsConfig>& settings, std::int32_t levelNumber) {
  // Missing settings end the test before they are dereferenced. With MinLevel 10 and level 15
  // excluded, levels 10 and 16 pass while 9 and 15 fail.
  return settings && settings->IsColorHintsEnabled && levelNumber >= settings->MinLevel &&
         std::find(settings->ExcludedLevels.begin(), settings->ExcludedLevels.end(), levelNumber) ==
             settings->ExcludedLevels.end();
}

const ColorHint* ColorHintRules::Find(const ColorHintsConfig& config, std::string_view levelId) {
  for (const ColorHint& hint : config.ColorHints) {
    // The pointer leads into the config's own list, so it must not outlive the config or a Compose
    // that grows the list.
    if (engine::EqualsIgnoringCase(hint.LevelId, levelId)) return &hint;
  }
  return nullptr;
}

bool ColorHintRules::IsOffered(const ColorHintsConfig& config, const ColorHintPlay& play) {
  const std::optional<ColorHintChoice> choice = Choose(config, play);
  return choice && SettingsOffer(choice->settings, choice->levelNumber) && Find(config, choice->levelId) != nullptr;
}

std::optional<std::vector<std::int32_t>> ColorHintRules::CurrentHint(const ColorHintsConfig& config,
                                                                     const ColorHintPlay& play) {
  const std::optional<ColorHintChoice> choice = Choose(config, play);
  if (!choice) return std::nullopt;
  const std::string prefix = "[ColorHintSystem] Search color hints for " + choice->levelId + ": ";
  const ColorHint* hint = Find(config, choice->levelId);
  if (hint == nullptr) {
    engine::Log::Info(prefix + "error.");
    return std::nullopt;
  }
  engine::Log::Info(prefix + Joined(hint->Colors) + ".");
  return hint->Colors;
}

}  // namespace Game
