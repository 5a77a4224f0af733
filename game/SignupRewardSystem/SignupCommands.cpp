/*
 * Decides at a start and after a won level whether a sign-up window opens or a partner check runs.
 * A window command asks Check, and only if it passes locks its sequence, calls Show and unlocks
 * when the window begins to close. At a start the fake and the real command look at the same
 * state, and UseFakeChecking picks which may act. After a level the pacing rules read the saver,
 * and Show writes to it what the next reading compares.
 */
#include "game/SignupRewardSystem/SignupCommands.h"

#include "engine/core/Log.h"
#include "game/SignupRewardSystem/SignupWindows.h"

namespace Game {
namespace {

// The interval passes when the mode never showed the offer or enough of its levels went by since.
bool SignupIntervalPassed(std::int32_t current, std::int32_t shownOn, std::int32_t interval) {
  // Shown on 20 with an interval of 5: level 24 is too early, 25 passes.
  return shownOn == 0 || current >= shownOn + interval;
}

}  // namespace

void CheckableWindowCommand::Perform() {
  if (!Check()) return;
  Lock();
  Show().Closing().AddListener([this, alive = lifetime_.Token()] {
    if (alive.IsAlive()) Unlock();
  });
}

bool TryOpenSignupFakeClaimWindowOnStartCommand::Check() {
  const SignupRewardSystemMainConfig& config = config_->Data;
  return config.Enabled && config.UseFakeChecking && !saver_->Used() && saver_->Visited();
}

Corvath::Ui::Window& TryOpenSignupFakeClaimWindowOnStartCommand::Show() {
  analytics_->Returned(true, "current");
  return windows_->CreateWindow<SignupCheckFakeWindow>(Corvath::Ui::UiRootType::Global);
}

void TryOpenSignupClaimWindowOnStartCommand::Perform() {
  const SignupRewardSystemMainConfig& config = config_->Data;
  if (!config.Enabled || config.UseFakeChecking || saver_->Used() || !saver_->Visited()) return;
  // One check at a time: a level started while one runs adds none.
  if (returnFlow_->IsChecking()) return;
  engine::Log::Info("Starting signup reward check on start");
  // Lock is not called, so the sequence moves on while the check still runs.
  returnFlow_->CheckAndClaim("next");
}

bool MaySignupOfferOpenAfterLevel(const SignupRewardSystemMainConfig& config, const ISignupRewardSystemSaver& saver,
                                  const Ads::AdLevelState& levels, Corvath::Saves::UtcTime now) {
  if (!config.Enabled || !config.ShowAfterLevel || saver.Used()) return false;
  // A configured count of 0 or less means no limit.
  if (config.ShowCount > 0 && saver.ShowCount() >= config.ShowCount) return false;
  const std::int32_t from = config.StartFromLevel;
  // One mode past the start level is enough, even if another is being played. With a start of 10,
  // level 10 fails and 11 passes.
  if (!(from < levels.SortLevelNumber || from < levels.MordaneLevelNumber || from < levels.TimeAttackLevelNumber)) {
    return false;
  }
  // Compares UTC dates, not 24 hours: shown at 23:00, the offer may open again an hour later. A
  // saved time on a day ahead of now also refuses.
  if (config.ShowOneTimePerDay &&
      std::chrono::floor<std::chrono::days>(saver.ShowTime()) >= std::chrono::floor<std::chrono::days>(now)) {
    return false;
  }
  // Comes before the mode, which can still be Mordane or Sort during a challenge and would then
  // decide by the wrong level.
  if (levels.ChallengeActive) {
    return levels.InTimeAttack() &&
           SignupIntervalPassed(levels.TimeAttackLevelNumber, saver.ShownOnLevelTimeAttack(), config.LevelInterval);
  }
  switch (levels.Mode) {
    case GameMode::Mordane:
      return SignupIntervalPassed(levels.MordaneLevelNumber, saver.ShownOnLevelMordane(), config.LevelInterval);
    case GameMode::Sort:
      return SignupIntervalPassed(levels.SortLevelNumber, saver.ShownOnLevelSort(), config.LevelInterval);
    default:
      return false;
  }
}

bool TryOpenSignupWindowAfterLevelCommand::Check() {
  return MaySignupOfferOpenAfterLevel(config_->Data, *saver_, levels_->Read(),
                                      std::chrono::time_point_cast<std::chrono::milliseconds>(clock_->UtcNow()));
}

Corvath::Ui::Window& TryOpenSignupWindowAfterLevelCommand::Show() {
  auto options = std::make_shared<SignupRewardWindowOptions>();
  options->trigger = SignupTrigger::LevelReached;
  Corvath::Ui::Window& window =
      windows_->CreateWindowWithOptions<SignupRewardWindow>(std::move(options), Corvath::Ui::UiRootType::Global);
  // These feed the interval, the count and the day rule in turn. They run after the window was
  // created, so a creation that throws counts as no showing.
  saver_->SetShownOnLevel();
  saver_->IncreaseShowCount();
  saver_->SetShowTime();
  return window;
}

}  // namespace Game
