#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "framework/Shared/Ui/IWindowOptions.h"
#include "framework/Shared/Ui/Window.h"
#include "framework/Shared/Wallet/IWallet.h"
#include "framework/Currencies/MoneyFactory.h"
#include "game/SignupRewardSystem/SignUpSettings.h"
#include "game/SignupRewardSystem/SignupAnalytics.h"
#include "game/SignupRewardSystem/SignupPartner.h"
#include "game/SignupRewardSystem/SignupReturnFlow.h"
#include "game/SignupRewardSystem/SignupRewardSystemConfig.h"
#include "game/SignupRewardSystem/SignupRewardSystemSaver.h"

namespace Game {

// One gift row: its kind's icon and "x" and the count.
class SignUpRewardView final : public engine::Component {
 public:
  struct Parts {
    engine::Image* iconImage = nullptr;
    engine::Text* amountText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Initialize(const std::string& icon, std::int32_t amount);

 private:
  Parts parts_;
};

// A row from the template for each gift of the configuration, in order, under the container. A kind
// without an icon in the settings shows its count without an icon.
void BuildSignupGiftRows(engine::TemplateStore& templates, const std::string& rowTemplate, engine::Transform* container,
                         const std::vector<SignUpRewardData>& rewards, const SignUpSettings& settings);

struct SignupRewardWindowOptions : Corvath::Ui::IWindowOptions {
  std::string trigger = SignupTrigger::LevelReached;
};

// The offer: the gifts, an optional count-down and the sign-up button, which asks the partner for a click id
// and opens its page. Back in the game (focus regained) it checks the sign-up and hands over to the claim.
class SignupRewardWindow final : public Corvath::Ui::TypedWindow<SignupRewardWindowOptions> {
 public:
  static constexpr float BounceScale = 1.03f;
  static constexpr float BounceSeconds = 0.75f;
  static constexpr double SignInPauseSeconds = 0.2;

  struct Parts {
    engine::Button* closeButton = nullptr;
    engine::Button* signInButton = nullptr;
    engine::Transform* rewardsContainer = nullptr;
    engine::Transform* buttonTransform = nullptr;
    engine::Text* timerText = nullptr;
    std::string timerTextFormat = "{0}:{1}:{2}";
  };
  struct Services {
    std::shared_ptr<SignupRewardSystemConfig> config;
    std::shared_ptr<ISignupRewardSystemSaver> saver;
    std::shared_ptr<SignUpSettings> settings;
    std::shared_ptr<engine::SignalBus> signalBus;
    std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents;
    std::shared_ptr<SignupAnalytics> analytics;
    std::shared_ptr<SignupPartner> partner;
    std::shared_ptr<SignupTokenRequestSource> identity;
    std::shared_ptr<SignupReturnFlow> returnFlow;
    std::shared_ptr<Corvath::Ui::UiBuilder> windows;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<SignUpSettings> settings, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
              std::shared_ptr<SignupAnalytics> analytics, std::shared_ptr<SignupPartner> partner,
              std::shared_ptr<SignupTokenRequestSource> identity, std::shared_ptr<SignupReturnFlow> returnFlow,
              std::shared_ptr<Corvath::Ui::UiBuilder> windows, engine::TemplateStore& templates);

  bool IsPopup() const override { return true; }
  void SignIn();
  const std::string& Trigger() const;

 protected:
  void Prepare() override;
  void Start() override;
  void Update() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  engine::Task<void> SignInAsync();
  engine::Task<void> CheckClickIdAsync();
  void OnFocus(bool hasFocus);
  void SetButtonsInteractable(bool interactable);
  void WriteCountdown();
  void Bounce();
  void Report(const std::string& result);

  Parts parts_;
  Services services_;
  engine::TemplateStore* templates_ = nullptr;
  std::string result_ = "Closed";
  bool closed_ = false;
  std::string responseUserId_;
  double sec_ = 0;
  bool isClicked_ = false;
  engine::Tween bounce_;
  std::vector<std::uint64_t> clicks_;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId focus_ = 0;
  Corvath::Utils::IApplicationEventsTracker::SubscriptionId quitting_ = 0;
  bool subscribed_ = false;
};

// The simulated check: a bar fills from 0 % to 100 % in six seconds, then the claim window opens.
class SignupCheckFakeWindow final : public Corvath::Ui::Window {
 public:
  static constexpr float FillSeconds = 6;
  struct Parts {
    engine::Image* fillImage = nullptr;
    engine::Text* fillText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<SignupReturnFlow> returnFlow) { returnFlow_ = std::move(returnFlow); }
  bool IsPopup() const override { return true; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetFill(float value);

  Parts parts_;
  std::shared_ptr<SignupReturnFlow> returnFlow_;
  engine::Tween fillTween_;
};

// Grants the gifts once as it opens (coins to the wallet with "SignUp", the rest as ClaimGift) and shows
// them; its button only closes it. Opened once the gifts were taken, it closes at once.
class SignupClaimWindow final : public Corvath::Ui::Window {
 public:
  struct Parts {
    engine::Transform* rewardsTransform = nullptr;
    engine::Button* claimButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<SignupRewardSystemConfig> config, std::shared_ptr<ISignupRewardSystemSaver> saver,
              std::shared_ptr<SignUpSettings> settings, std::shared_ptr<Corvath::Wallet::IWallet> wallet,
              std::shared_ptr<Corvath::Currencies::MoneyFactory> money, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<SignupAnalytics> analytics, engine::TemplateStore& templates);
  bool IsPopup() const override { return true; }
  void GetReward();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Grant(const SignUpRewardData& reward);

  Parts parts_;
  std::shared_ptr<SignupRewardSystemConfig> config_;
  std::shared_ptr<ISignupRewardSystemSaver> saver_;
  std::shared_ptr<SignUpSettings> settings_;
  std::shared_ptr<Corvath::Wallet::IWallet> wallet_;
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<SignupAnalytics> analytics_;
  engine::TemplateStore* templates_ = nullptr;
  std::uint64_t click_ = 0;
};

}  // namespace Game
