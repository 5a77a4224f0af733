/*
 * Builds the sign-up signals and fires them, reading the level and the other shared values afresh
 * at each call.
 */
#include "game/SignupRewardSystem/SignupAnalytics.h"

#include "game/SignupRewardSystem/SignupTexts.h"

namespace Game {

void SignupAnalytics::PopupShown(const std::string& trigger, const std::string& result) const {
  signalBus_->Fire(SignUpPopupShown{LevelNumber(), trigger, result});
}

void SignupAnalytics::ButtonClicked(const std::string& trigger) const {
  signalBus_->Fire(SignUpButtonClicked{LevelNumber(), trigger});
}

void SignupAnalytics::Returned(bool shared, const std::string& session) const {
  signalBus_->Fire(GameReturnAfterSignUp{LevelNumber(), TimeSpentOutOfGame(),
                                         shared ? "data_shared" : "data_not_shared", session, IsRealCheck()});
}

void SignupAnalytics::RewardClaimed() const {
  signalBus_->Fire(SignUpRewardClaimed{LevelNumber(), TimeSpentOutOfGame(), IsRealCheck()});
}

std::string SignupAnalytics::TimeSpentOutOfGame() const {
  // The clock's value is cast to milliseconds, the precision of the saved times. A sign-up stamped
  // 90 seconds ago gives "1.5"; a record never stamped gives "60+".
  return SignupTexts::TimeSpentOutOfGame(saver_->Time(),
                                         std::chrono::time_point_cast<std::chrono::milliseconds>(clock_->UtcNow()));
}

}  // namespace Game
