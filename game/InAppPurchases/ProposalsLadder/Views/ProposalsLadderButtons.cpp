/*
 * Counts down the ladder's remaining active time on two buttons, a home-screen component and an
 * in-level window, both thin shells around one shared face. The face takes the seconds left from
 * the controller, then subtracts frame time on every Tick; setup and each return to the
 * application read the controller again. When a reading is zero or less, the face's SetupTime
 * returns true and the shell reacts: the home button hides, the window closes. The home button's
 * Start dereferences the signal bus, settings and controller at once, so Inject has to come first.
 */
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderProposalViews.h"
#include "game/Shared/ShellSignals.h"

namespace Game::InAppPurchases {
namespace {

// Two digits are a minimum, not a limit: 7 gives "07", while 123 stays "123".
std::string LadderTimerDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string LadderButtonTimerText(int secondsLeft, const std::string& format) {
  // For example, 90030 seconds are 1 day, 1 hour, 0 minutes and 30 seconds, so the day form gives
  // 01, 01, 00 and drops the seconds; 3599 gives 00, 59, 59 in the hour form.
  const int days = secondsLeft / 86400;
  const int hours = secondsLeft % 86400 / 3600;
  const int minutes = secondsLeft % 3600 / 60;
  const int seconds = secondsLeft % 60;
  if (days >= 1)
    return FillLadderFormat(format, {LadderTimerDigits(days), LadderTimerDigits(hours), LadderTimerDigits(minutes)});
  return FillLadderFormat(format, {LadderTimerDigits(hours), LadderTimerDigits(minutes), LadderTimerDigits(seconds)});
}

void LadderButtonFace::Inject(std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<IProposalsLaddersController> controller,
                              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents) {
  signals_ = std::move(signals);
  controller_ = std::move(controller);
  applicationEvents_ = std::move(applicationEvents);
}

void LadderButtonFace::SetIcon(const std::string& icon) {
  if (icon.empty()) {
    IProposalsLaddersController::CustomLog("No ladder button icon set; the template's stays.");
    return;
  }
  if (parts_.icon != nullptr) parts_.icon->SetSprite(icon);
}

bool LadderButtonFace::SetupTime() {
  const std::optional<double> left = controller_->ActiveSecondsLeft();
  // Without an activation the previous value and text stay, and false keeps the caller from hiding
  // or closing the button.
  if (!left) return false;
  timerValue_ = static_cast<float>(*left);
  IProposalsLaddersController::CustomLog("Button timer time = " + std::to_string(timerValue_) + ".");
  if (timerValue_ <= 0) {
    IProposalsLaddersController::CustomLog("Timer is out of range! Closing window.");
    // Zero turns Tick into a no-op, and the true result leaves the hiding or closing to the owner.
    timerValue_ = 0;
    return true;
  }
  ShowTimer();
  return false;
}

void LadderButtonFace::Show() {
  if (parts_.button != nullptr) parts_.button->SetActive(true);
}

void LadderButtonFace::Hide() {
  if (parts_.button != nullptr) parts_.button->SetActive(false);
}

bool LadderButtonFace::IsShown() const { return parts_.button != nullptr && parts_.button->ActiveSelf(); }

void LadderButtonFace::OpenProposalsLadder() { signals_->Fire<ShowProposalLadderWindow>(); }

void LadderButtonFace::Tick() {
  // Running down to zero here only leaves the label at zeros; the time-out itself is reported by
  // SetupTime.
  if (timerValue_ <= 0) return;
  timerValue_ = std::max(0.0f, timerValue_ - engine::Time::UnscaledDeltaTime());
  ShowTimer();
}

void LadderButtonFace::ShowTimer() {
  if (parts_.timerText != nullptr) {
    // The cast drops the fraction, so 59.9 seconds left read as 59.
    parts_.timerText->SetText(LadderButtonTimerText(static_cast<int>(timerValue_), parts_.timerTextFormat));
  }
}

void LadderButtonFace::FollowApplicationPause(std::function<void()> onTimeOut) {
  if (!applicationEvents_) return;
  // The callback captures this face, so the owner has to call StopFollowing before the face goes
  // away; both owners do so in OnDestroy.
  pause_ = applicationEvents_->SubscribeApplicationPause([this, onTimeOut = std::move(onTimeOut)](bool paused) {
    engine::Log::Info("[ProposalsLadderButtonWindow] Application paused <color=blue>" +
                      std::string(paused ? "True" : "False") + "</color>");
    IProposalsLaddersController::CustomLog("Game is paused = " + std::string(paused ? "True" : "False"));
    if (!paused && SetupTime()) onTimeOut();
  });
}

void LadderButtonFace::StopFollowing() {
  // An id of 0 stands for no subscription, which makes a second call harmless.
  if (applicationEvents_ && pause_ != 0) applicationEvents_->UnsubscribeApplicationPause(pause_);
  pause_ = 0;
}

void ProposalsLadderButton::Inject(std::shared_ptr<engine::SignalBus> signals,
                                   std::shared_ptr<IProposalsLaddersController> controller,
                                   std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents,
                                   std::shared_ptr<InAppPurchasesSaver> saver,
                                   std::shared_ptr<ProposalsLaddersSettings> settings) {
  // Copied rather than moved, because the next line moves the same pointer into the face.
  controller_ = controller;
  face_.Inject(std::move(signals), std::move(controller), std::move(applicationEvents));
  saver_ = std::move(saver);
  settings_ = std::move(settings);
}

void ProposalsLadderButton::Start() {
  engine::SignalBus& signals = face_.Signals();
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderActivated>([this] { ShowButton(); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderCompleted>([this] { HideButton(); }));
  subscriptions_.push_back(signals.Subscribe<ProposalsLadderDeactivated>([this] { HideButton(); }));
  face_.FollowApplicationPause([this] { HideButton(); });
  Setup(settings_->LadderProposalButtonIcon);
  // Setup may already have hidden the button, but this check decides its state; ShowButton reads
  // the time once more, so an expired ladder still ends up hidden.
  if (controller_->IsProposalsLadderActive()) {
    ShowButton();
  } else {
    HideButton();
  }
  started_ = true;
}

void ProposalsLadderButton::OnEnable() {
  // Enabling before Start has finished is skipped, as Start reads the time itself; later enables
  // bring the count back in line with the clock.
  if (started_) SetupTime();
}

void ProposalsLadderButton::Setup(const std::string& icon) {
  face_.SetIcon(icon);
  SetupTime();
}

// Without a ladder record there is nothing to count down; reading the controller's record would make one.
void ProposalsLadderButton::SetupTime() {
  const auto& record = saver_->SaveData().ProposalsLaddersSave;
  if (!record || record->ProposalsLadders.empty()) return;
  if (face_.SetupTime()) HideButton();
}

void ProposalsLadderButton::ShowButton() {
  // Shown before the time is read, so that a time-out found by SetupTime has the last word and
  // hides the button again.
  face_.Show();
  SetupTime();
}

void ProposalsLadderButton::HideButton() { face_.Hide(); }

void ProposalsLadderButton::OnDestroy() {
  subscriptions_.clear();
  face_.StopFollowing();
}

void ProposalsLadderButtonWindow::Start() {
  Window::Start();
  face_.FollowApplicationPause([this] { Close(); });
}

void ProposalsLadderButtonWindow::Setup(const std::string& icon) {
  face_.SetIcon(icon);
  SetupTime();
}

void ProposalsLadderButtonWindow::SetupTime() {
  if (face_.SetupTime()) Close();
}

void ProposalsLadderButtonWindow::UpdateButtonPos(engine::Vector2 position) {
  engine::GameObject* button = face_.GetParts().button;
  // A missing button, or one whose transform is not a RectTransform, is left where it is.
  if (auto* rect = button != nullptr ? dynamic_cast<engine::RectTransform*>(&button->GetTransform()) : nullptr) {
    rect->SetAnchoredPosition(position);
  }
}

engine::Vector2 ProposalsLadderButtonWindow::ButtonPosition() const {
  const engine::GameObject* button = face_.GetParts().button;
  const auto* rect = button != nullptr ? dynamic_cast<const engine::RectTransform*>(&button->GetTransform()) : nullptr;
  return rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
}

void ProposalsLadderButtonWindow::OnDestroy() {
  // Unsubscribed before the base class tears down, since the pause callback would call Close on
  // this window.
  face_.StopFollowing();
  Window::OnDestroy();
}

}  // namespace Game::InAppPurchases
