/*
 * Answers where the player is and which level an event should name, by combining the home window,
 * the challenge state, the level provider and the game status. AddScreenContext asks the window
 * first and then, for challenges, relies on GetPlayContext. AddLastPlayedContext instead starts
 * from the mode stored by SetLastPlayed and looks its level up through GetLevelInfo. Apart from
 * that stored state, the answers are read from the services at each call, so they follow the
 * moment of the event.
 */
#include "game/Analytics/GameAnalyticsContext.h"

#include <algorithm>
#include <utility>

#include "game/Shared/GameStatus.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;

GameAnalyticsContext::GameAnalyticsContext(std::shared_ptr<Corvath::Analytics::IAnalytics> analytics,
                                           std::shared_ptr<engine::SignalBus> signals,
                                           std::shared_ptr<LevelProvider> levels,
                                           std::shared_ptr<IGameStatusProvider> gameStatus,
                                           std::shared_ptr<IChallengesLevelProvider> challenges,
                                           std::shared_ptr<ITimeAttackLevelProvider> timeAttack,
                                           std::shared_ptr<IChallengesSaver> challengesSave,
                                           std::shared_ptr<MordaneConfigs> configs,
                                           std::shared_ptr<Corvath::Ui::UiBuilder> windows,
                                           engine::Lazy<Corvath::Core::IProvider<LevelTimeProvider>> levelTime)
    : analytics_(std::move(analytics)),
      signals_(std::move(signals)),
      levels_(std::move(levels)),
      gameStatus_(std::move(gameStatus)),
      challenges_(std::move(challenges)),
      timeAttack_(std::move(timeAttack)),
      challengesSave_(std::move(challengesSave)),
      configs_(std::move(configs)),
      windows_(std::move(windows)),
      levelTime_(std::move(levelTime)) {}

void GameAnalyticsContext::SetLastPlayed(std::string mode, std::int32_t level) {
  lastPlayedMode_ = std::move(mode);
  lastPlayedLevel_ = level;
}

// The provider's current challenge counts only while challenges are active; otherwise the result
// is empty even if the provider still holds one.
std::optional<ChallengeLevelInfo> GameAnalyticsContext::ActiveChallenge() const {
  return challenges_->Active() ? challenges_->CurrentChallenge() : std::nullopt;
}

bool GameAnalyticsContext::IsTimeAttackActive() const {
  const auto challenge = ActiveChallenge();
  return challenge && challenge->IsTimeAttack;
}

std::int32_t GameAnalyticsContext::ChallengeLevelNumber() const {
  // Active() is not asked here, so a caller that cares must check it first, as GetPlayContext
  // does.
  if (const auto challenge = challenges_->CurrentChallenge()) return challenge->LevelNumber;
  const auto& saved = challengesSave_->Challenges();
  return saved.empty() ? 0 : saved.back().LevelNumber;
}

bool GameAnalyticsContext::IsLevelCompletedStatus() const {
  return gameStatus_->CurrentStatus()->State == GameState::LevelCompleted;
}

// The clock is looked up on each call because its provider may have no instance yet.
float GameAnalyticsContext::LevelTime() const {
  const LevelTimeProvider* clock = levelTime_->Instance();
  return clock != nullptr ? clock->Time() : 0.0F;
}

void GameAnalyticsContext::AddScreenContext(Parameters& parameters) const {
  if (HomeWindow::IsShown(*windows_)) {
    parameters.Add("placement", "home");
    return;
  }
  parameters.Add("placement", "level");
  // Outside challenges the mode goes out as an EnumName, while the challenge branch below sends a
  // plain string, so the same parameter has two types. The level here is the provider's current
  // number, not that of the built level which GetPlayContext prefers.
  if (!challenges_->Active()) {
    parameters.Add("level", levels_->CurrentLevelNumber()).Add("mode", EnumName{ToString(levels_->CurrentMode())});
    return;
  }
  const PlayPlace place = GetPlayContext();
  parameters.Add("level", place.Level).Add("mode", place.Mode);
}

GameAnalyticsContext::PlayPlace GameAnalyticsContext::GetPlayContext() const {
  // Time attack has to be tested first: it is itself an active challenge, and the next line would
  // report it as "Challenges" with the challenge's number.
  if (IsTimeAttackActive()) return {std::string(kTimeAttackMode), timeAttack_->CurrentLevel()};
  if (challenges_->Active()) return {std::string(kChallengesMode), ChallengeLevelNumber()};
  // The level may not be built yet; the provider's current number then stands in for it.
  const auto& level = levels_->CurrentLevel();
  return {ToString(levels_->CurrentMode()), level ? level->LevelNumber() : levels_->CurrentLevelNumber()};
}

void GameAnalyticsContext::AddLastPlayedContext(Parameters& parameters) const {
  // The level is worked out anew from the mode, so it can differ from lastPlayedLevel_, which is
  // the number stored at the last reported start.
  parameters.Add("mode", lastPlayedMode_).Add("level", GetLevelInfo(lastPlayedMode_));
}

std::int32_t GameAnalyticsContext::GetLevelInfo(std::string_view mode) const {
  std::int32_t level = -1;
  if (mode == kTimeAttackMode) {
    level = timeAttack_->CurrentLevel();
  } else if (mode == kChallengesMode) {
    level = HighestCompletedChallenge();
  } else if (mode == ToString(GameMode::Mordane)) {
    level = levels_->CurrentMordaneLevelNumber().Get();
  } else if (mode == ToString(GameMode::Sort)) {
    level = levels_->CurrentSortLevelNumber().Get();
  }
  // The step back applies to whichever number was chosen, the fallback included. A saved level of
  // 10 becomes 9, a challenge level of 1 becomes 0, and -1 for an unknown mode becomes -2.
  return IsLevelCompletedStatus() ? level - 1 : level;
}

std::int32_t GameAnalyticsContext::HighestCompletedChallenge() const {
  std::optional<std::int32_t> highest;
  for (const ChallengeSaveData& challenge : challengesSave_->Challenges()) {
    // The first completed challenge seeds the maximum with its own number. With 7 and 3 completed
    // and 9 not, the result is 7, whatever order they are saved in.
    if (challenge.Completed) highest = std::max(highest.value_or(challenge.LevelNumber), challenge.LevelNumber);
  }
  return highest.value_or(1);
}

std::string GameAnalyticsContext::AttributionSuffix(std::string_view placement) {
  // The checks are case-sensitive and match anywhere in the text, and the first match wins.
  // "Rw_Shop_cap_3" gives "ShopCap", while "shop_cap" matches nothing and is returned whole.
  if (placement.find("ShopItemRw") != std::string_view::npos) return "ShopItemRw";
  if (placement.find("Shop_cap") != std::string_view::npos) return "ShopCap";
  if (placement.find("Shop_sort-bottles") != std::string_view::npos) return "ShopSortBottles";
  return std::string(placement);
}

bool GameAnalyticsContext::IsMilestoneLevel(std::int32_t levelNumber) const {
  return std::ranges::find(Milestones().SpecialLevelCompleteLevels, levelNumber) !=
         Milestones().SpecialLevelCompleteLevels.end();
}

bool GameAnalyticsContext::IsMilestoneSession(std::int32_t sessionsCount) const {
  return std::ranges::find(Milestones().SpecialSessions, sessionsCount) != Milestones().SpecialSessions.end();
}

}  // namespace Game
