/*
 * Runs the sign-up offer from the first popup to the granted gifts. The offer window asks the
 * partner for a click id, opens the sign-up page and waits for the game to regain focus. It then
 * either has the return flow check the sign-up or opens a simulated check, and both ways lead to
 * the claim window. The saved record ties the windows together: Visited marks a pressed sign-up,
 * and Used ends the offer and keeps the gifts from being granted twice.
 */
#include "game/SignupRewardSystem/SignupWindows.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/ShellSignals.h"
#include "game/SignupRewardSystem/SignupTexts.h"

namespace Game {

void SignUpRewardView::Initialize(const std::string& icon, std::int32_t amount) {
  if (parts_.iconImage != nullptr) {
    parts_.iconImage->SetSprite(icon);
    // With an empty icon name the image is switched off, so no blank picture stands beside the
    // count.
    parts_.iconImage->SetEnabled(!icon.empty());
  }
  if (parts_.amountText != nullptr) parts_.amountText->SetText(SignupTexts::Fill("x{0}", std::to_string(amount)));
}

void BuildSignupGiftRows(engine::TemplateStore& templates, const std::string& rowTemplate, engine::Transform* container,
                         const std::vector<SignUpRewardData>& rewards, const SignUpSettings& settings) {
  if (container == nullptr || rowTemplate.empty()) return;
  for (const SignUpRewardData& reward : rewards) {
    engine::GameObject& row = templates.Instantiate(rowTemplate, container);
    // A template without this component still adds its row, just unfilled.
    if (auto* view = row.GetComponent<SignUpRewardView>()) view->Initialize(settings.IconOf(reward.GiftType), reward.Value);
  }
}

// The offer window.

void SignupRewardWindow::Inject(std::shared_ptr<SignupRewardSystemConfig> config,
                                std::shared_ptr<ISignupRewardSystemSaver> saver, std::shared_ptr<SignUpSettings> settings,
                                std::shared_ptr<engine::SignalBus> signalBus,
                                std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                std::shared_ptr<SignupAnalytics> analytics, std::shared_ptr<SignupPartner> partner,
                                std::shared_ptr<SignupTokenRequestSource> identity,
                                std::shared_ptr<SignupReturnFlow> returnFlow,
                                std::shared_ptr<Corvath::Ui::UiBuilder> windows, engine::TemplateStore& templates) {
  // The values follow the order of the fields in Services. Each has its own type, so a swapped
  // pair fails to compile.
  services_ = {std::move(config),     std::move(saver),   std::move(settings), std::move(signalBus),
               std::move(applicationEvents), std::move(analytics), std::move(partner), std::move(identity),
               std::move(returnFlow), std::move(windows)};
  // A plain pointer: the store must outlive the window's use of it in Start.
  templates_ = &templates;
}

const std::string& SignupRewardWindow::Trigger() const {
  // Static because the method returns a reference; a local string would be gone by the time the
  // caller reads it.
  static const std::string fallback = SignupTrigger::LevelReached;
  return Options() ? Options()->trigger : fallback;
}

void SignupRewardWindow::Prepare() { services_.signalBus->Fire<BlockInput>(); }

void SignupRewardWindow::Start() {
  // The tracker keeps this callback, so it holds the window weakly and does nothing once the
  // window is gone.
  focus_ = services_.applicationEvents->SubscribeApplicationFocus([self = engine::MakeWeak(this)](bool hasFocus) {
    if (self) self->OnFocus(hasFocus);
  });
  quitting_ = services_.applicationEvents->SubscribeApplicationQuitting([self = engine::MakeWeak(this)] {
    // Goes round Report on purpose of closed_: the flag stays false, so a window that is closed
    // after this signal still reports its own result.
    if (self) self->services_.analytics->PopupShown(self->Trigger(), "AppClosed");
  });
  subscribed_ = true;
  const SignupRewardSystemMainConfig& config = services_.config->Data;
  if (config.DurationHours <= 0) {
    if (parts_.timerText != nullptr) parts_.timerText->GetGameObject().SetActive(false);
  } else {
    // The cast comes first, so the product is computed in double; 30 hours give 108000 seconds.
    sec_ = static_cast<double>(config.DurationHours) * 60 * 60;
  }
  Bounce();
  BuildSignupGiftRows(*templates_, services_.settings->RewardViewMainWindow, parts_.rewardsContainer, config.Rewards,
                      *services_.settings);
  if (parts_.signInButton != nullptr) {
    clicks_.push_back(parts_.signInButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->SignIn();
    }));
  }
  if (parts_.closeButton != nullptr) {
    clicks_.push_back(parts_.closeButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->Close();
    }));
  }
  services_.signalBus->Fire<BlockInput>();
}

void SignupRewardWindow::Update() {
  // The gifts were taken meanwhile (a check at a level start confirmed the sign-up): the offer is over.
  if (services_.saver->Used()) {
    Close();
    return;
  }
  // Once the count-down has reached zero the text is left alone. Running out doesn't close the
  // offer.
  if (services_.config->Data.DurationHours <= 0 || sec_ <= 0) return;
  // Written before the frame's time is taken off, so the first frame shows the full duration.
  WriteCountdown();
  sec_ -= engine::Time::DeltaTime();
  // The last step usually overshoots. With 0.01 seconds left and a frame of 0.016 the rest would
  // be negative, so it is set to zero and written once more, because the next Update returns
  // early.
  if (sec_ <= 0) {
    sec_ = 0;
    WriteCountdown();
  }
}

void SignupRewardWindow::WriteCountdown() {
  if (parts_.timerText != nullptr) parts_.timerText->SetText(SignupTexts::Countdown(parts_.timerTextFormat, sec_));
}

void SignupRewardWindow::Bounce() {
  if (parts_.buttonTransform == nullptr) return;
  engine::Transform& button = *parts_.buttonTransform;
  engine::Sequence bounce = engine::Tweens::NewSequence();
  bounce.Append(engine::TransformTweens::Scale(button, BounceScale, BounceSeconds).SetEase(engine::Ease::OutQuad));
  bounce.Append(engine::TransformTweens::Scale(button, 1.0f, BounceSeconds).SetEase(engine::Ease::InQuad));
  // One bounce takes 0.75 seconds up and 0.75 down. The target lets OnDestroy find the sequence
  // and stop it.
  bounce.SetLoops(-1).SetTarget(*this);
}

void SignupRewardWindow::SignIn() {
  // Locked before anything else, so a second press can't start another request while this one
  // runs.
  SetButtonsInteractable(false);
  services_.saver->SetVisited(true);
  result_ = "Clicked";
  // Reporting now sets closed_, which keeps BeforeClosing from reporting the same popup again.
  Report(result_);
  services_.analytics->ButtonClicked(Trigger());
  SignInAsync();
}

engine::Task<void> SignupRewardWindow::SignInAsync() {
  // Stands before the first wait, because the code after each wait still uses the window's
  // members.
  co_await engine::OwnedBy(Token());
  co_await engine::Delay(SignInPauseSeconds);
  SignupTokenRequest request = co_await services_.identity->Gather();
  const std::optional<std::string> clickId = co_await services_.partner->PostUserDataAsync(std::move(request));
  // A missing id and an empty one count alike as a failed request.
  responseUserId_ = clickId.value_or(std::string());
  if (responseUserId_.empty()) {
    engine::Log::Error("Failed to get userId from server response");
    // Nothing was opened, so nothing can be checked: the offer stays as it was.
    services_.saver->SetVisited(false);
    SetButtonsInteractable(true);
    co_return;
  }
  // Stored before the page opens, since the player leaves the game at that point.
  services_.saver->SetToken(responseUserId_);
  services_.partner->OpenSignUpPage(responseUserId_);
  // Set last, so a focus change during the request starts no check. The buttons stay locked until
  // a check ends without confirmation.
  isClicked_ = true;
}

void SignupRewardWindow::OnFocus(bool hasFocus) {
  if (hasFocus) CheckClickIdAsync();
}

engine::Task<void> SignupRewardWindow::CheckClickIdAsync() {
  co_await engine::OwnedBy(Token());
  // Regaining focus can happen many times. A check starts only if the page was opened from this
  // window, the gifts are not yet taken and no other check is running.
  if (!isClicked_ || services_.saver->Used() || services_.returnFlow->IsChecking()) co_return;
  if (services_.config->Data.UseFakeChecking) {
    services_.analytics->Returned(true, "current");
    services_.windows->CreateWindow<SignupCheckFakeWindow>(Corvath::Ui::UiRootType::Global);
    Close();
    co_return;
  }
  engine::Log::Info("Starting signup reward check in reward window");
  const std::optional<bool> confirmed = co_await services_.returnFlow->CheckAndClaim("current");
  // No result changes nothing here: the buttons stay as they are, and the next focus can try
  // again.
  if (!confirmed) co_return;
  if (*confirmed) {
    Close();
  } else {
    // Not confirmed: the player may sign up again or close the window. As isClicked_ stays true, a
    // later focus also checks again.
    SetButtonsInteractable(true);
  }
}

void SignupRewardWindow::SetButtonsInteractable(bool interactable) {
  if (parts_.signInButton != nullptr) parts_.signInButton->SetInteractable(interactable);
  if (parts_.closeButton != nullptr) parts_.closeButton->SetInteractable(interactable);
}

void SignupRewardWindow::Report(const std::string& result) {
  services_.analytics->PopupShown(Trigger(), result);
  closed_ = true;
}

void SignupRewardWindow::BeforeClosing() {
  services_.signalBus->Fire<ResumeInput>();
  TypedWindow::BeforeClosing();
  // Without a press on sign-up, result_ still holds its initial "Closed".
  if (!closed_) Report(result_);
}

void SignupRewardWindow::OnDestroy() {
  // False if Start never ran, when there are no subscriptions to remove.
  if (subscribed_) {
    services_.applicationEvents->UnsubscribeApplicationFocus(focus_);
    services_.applicationEvents->UnsubscribeApplicationQuitting(quitting_);
    subscribed_ = false;
  }
  // The bounce has no end of its own and would go on scaling a button that is being destroyed.
  engine::Tweens::KillByTarget(*this);
  TypedWindow::OnDestroy();
}

// The simulated check.

void SignupCheckFakeWindow::Start() {
  // Shows "0%" at once instead of the template's own values until the tween's first step.
  SetFill(0);
  fillTween_ = engine::Tweens::Value(0.0f, 1.0f, FillSeconds, [self = engine::MakeWeak(this)](float value) {
                 if (self) self->SetFill(value);
               })
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([self = engine::MakeWeak(this)] {
                     if (!self) return;
                     // The claim is opened from here alone, so it needs the full six seconds.
                     // Progress is linear: three seconds show "50%".
                     self->returnFlow_->OpenClaimWindow();
                     self->Close();
                   });
}

void SignupCheckFakeWindow::SetFill(float value) {
  if (parts_.fillImage != nullptr) parts_.fillImage->SetFillAmount(value);
  // The cast cuts the fraction off, so 0.999 still reads "99%" and "100%" waits for the end.
  if (parts_.fillText != nullptr) parts_.fillText->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}

void SignupCheckFakeWindow::OnDestroy() {
  // Stopped without completing, so a window destroyed early opens no claim.
  fillTween_.Kill(false);
  Window::OnDestroy();
}

// The claim.

void SignupClaimWindow::Inject(std::shared_ptr<SignupRewardSystemConfig> config,
                               std::shared_ptr<ISignupRewardSystemSaver> saver, std::shared_ptr<SignUpSettings> settings,
                               std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                               std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                               std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<SignupAnalytics> analytics,
                               engine::TemplateStore& templates) {
  config_ = std::move(config);
  saver_ = std::move(saver);
  settings_ = std::move(settings);
  wallet_ = std::move(wallet);
  money_ = std::move(money);
  signalBus_ = std::move(signalBus);
  analytics_ = std::move(analytics);
  templates_ = &templates;
}

void SignupClaimWindow::Start() {
  // Tested before any signal is sent, so a late claim window closes without blocking input or
  // granting gifts.
  if (saver_->Used()) {
    Close();
    return;
  }
  // Marked before the gifts go out, so a second claim window opened from now on finds them taken.
  saver_->SetUsed();
  signalBus_->Fire<BlockInput>();
  for (const SignUpRewardData& reward : config_->Data.Rewards) {
    // Passes a list of one, so each gift gets its row and is granted in the same step, in
    // configuration order.
    BuildSignupGiftRows(*templates_, settings_->RewardViewClaimWindow, parts_.rewardsTransform, {reward}, *settings_);
    Grant(reward);
  }
  analytics_->RewardClaimed();
  if (parts_.claimButton != nullptr) {
    click_ = parts_.claimButton->OnClick().AddListener([self = engine::MakeWeak(this)] {
      if (self) self->GetReward();
    });
  }
}

void SignupClaimWindow::Grant(const SignUpRewardData& reward) {
  // Money goes straight to the wallet, so 500 adds 500 coins. Other kinds are left to whoever
  // handles the ClaimGift signal.
  if (reward.GiftType == GiftType::Money) {
    wallet_->Add(money_->Create<Coin>(reward.Value), "SignUp");
  } else {
    signalBus_->Fire(ClaimGift{reward.GiftType, reward.Value, false});
  }
}

void SignupClaimWindow::GetReward() {
  // Answers the BlockInput from Start. The early close in Start skips this, as it has blocked
  // nothing.
  signalBus_->Fire<ResumeInput>();
  Close();
}

void SignupClaimWindow::OnDestroy() {
  if (parts_.claimButton != nullptr) parts_.claimButton->OnClick().RemoveListener(click_);
  Window::OnDestroy();
}

}  // namespace Game
