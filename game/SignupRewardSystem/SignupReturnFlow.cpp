/*
 * Turns the result of polling the saved click id into saved state, an analytics report and the
 * claim window.
 */
#include "game/SignupRewardSystem/SignupReturnFlow.h"

#include "engine/core/Log.h"
#include "game/SignupRewardSystem/SignupWindows.h"

namespace Game {

engine::Task<std::optional<bool>> SignupReturnFlow::CheckAndClaim(std::string session) {
  if (saver_->Token().empty()) {
    engine::Log::Info("Signup reward check failed: token(click_id) is null or empty.");
    co_return std::nullopt;
  }
  const SignupReturnCheck::Outcome outcome = co_await check_->Poll(saver_->Token());
  // The poll already running has its own caller to act on its result, so this one changes and
  // reports nothing.
  if (outcome == SignupReturnCheck::Outcome::Busy) co_return std::nullopt;
  if (outcome == SignupReturnCheck::Outcome::Confirmed) {
    saver_->SetVisited(false);
    analytics_->Returned(true, session);
    windows_->CreateWindow<SignupClaimWindow>(Corvath::Ui::UiRootType::Global);
    co_return true;
  }
  engine::Log::Info("Max attempts reached.");
  analytics_->Returned(false, session);
  co_return false;
}

// Reports no return, unlike the confirmed branch of CheckAndClaim.
void SignupReturnFlow::OpenClaimWindow() {
  saver_->SetVisited(false);
  windows_->CreateWindow<SignupClaimWindow>(Corvath::Ui::UiRootType::Global);
}

}  // namespace Game
