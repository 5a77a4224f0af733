#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Injection.h"
#include "framework/Shared/Ui/UiBuilder.h"
#include "game/SignupRewardSystem/SignupAnalytics.h"
#include "game/SignupRewardSystem/SignupPartner.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"

namespace Game {

// The partner check after a sign-up, from the offer window ("current") or at a later start ("next"): with
// the saved click id it polls the checker; confirmed, the record leaves the visited state, the return is
// reported and the claim window opens; never confirmed, the return is reported as not shared.
class SignupReturnFlow {
 public:
  using Inject = engine::Constructor<std::shared_ptr<SignupReturnCheck>, std::shared_ptr<ISignupRewardSystemSaver>,
                                     std::shared_ptr<SignupAnalytics>, std::shared_ptr<Corvath::Ui::UiBuilder>>;
  SignupReturnFlow(std::shared_ptr<SignupReturnCheck> check, std::shared_ptr<ISignupRewardSystemSaver> saver,
                   std::shared_ptr<SignupAnalytics> analytics, std::shared_ptr<Corvath::Ui::UiBuilder> windows)
      : check_(std::move(check)),
        saver_(std::move(saver)),
        analytics_(std::move(analytics)),
        windows_(std::move(windows)) {}

  // None when there is no click id or another check runs (nothing is reported then).
  engine::Task<std::optional<bool>> CheckAndClaim(std::string session);
  // The confirmed end of a check, real or simulated: out of the visited state, and the claim window.
  void OpenClaimWindow();
  bool IsChecking() const { return check_->IsRunning(); }

 private:
  std::shared_ptr<SignupReturnCheck> check_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<SignupAnalytics> analytics_;
  std::shared_ptr<Corvath::Ui::UiBuilder> windows_;
};

}  // namespace Game
