/*
 * Holds the pause window together with its settings toggles and privacy button. Opening it pauses
 * the level clock and blocks input; resuming undoes both and closes, while going home fades out
 * first. The toggles read their state from the sound and vibration services and redraw when a
 * change signal for their own setting arrives. The privacy button starts a consent flow and logs
 * how it ended.
 */
#include "game/Shared/Views/Windows/PauseWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "framework/Shared/Gdpr/GdprSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/Windows/HomeWindow.h"

namespace Game {
namespace {

constexpr float LeavingFadeSeconds = 1.0f;

}  // namespace

// Fires the signal and finishes at once without waiting for the player's answer; the empty
// optional means no error to LoadAndShowCmpFlow.
engine::Task<std::optional<std::string>> ConsentWindowFlow::ShowConsentFlowForExistingUser() {
  signalBus_->Fire<Gdpr::ShowGDRPWindow>();
  co_return std::nullopt;
}

// Hides the whole button outside the GDPR region. PauseWindow calls this each time it has opened.
void ConsentFlowSettingsButton::UpdatePrivacyButton() { GetGameObject().SetActive(consent_->IsInGdprRegion()); }

engine::Task<void> ConsentFlowSettingsButton::LoadAndShowCmpFlow() {
  // The flow may be unbound, in which case a press only logs an error.
  if (!flow_) {
    engine::Log::Error("CMP alert error: no ad mediation service shows a consent flow");
    co_return;
  }
  auto showing = flow_->ShowConsentFlowForExistingUser();
  const std::optional<std::string> error = co_await showing;
  if (error) {
    engine::Log::Error("CMP alert error: " + *error);
  } else {
    engine::Log::Info("CMP alert was shown successfully");
  }
}

bool SettingsToggle::IsOn() const {
  switch (parts_.settingsType) {
    case Corvath::Sound::SettingsType::Sound:
      return sounds_->SoundsEnabled();
    case Corvath::Sound::SettingsType::Music:
      return sounds_->MusicEnabled();
    case Corvath::Sound::SettingsType::Vibration:
      return vibrations_->Enabled();
  }
  // Reached only by a setting type without a case above; it reads as off.
  return false;
}

void SettingsToggle::Start() {
  ShowState();
  changed_ = signalBus_->Subscribe<Corvath::Sound::SettingsChanged>([this](const Corvath::Sound::SettingsChanged& changed) {
    // The signal reports changes to any setting, so each toggle redraws only for its own type. It
    // reads the state afresh through IsOn.
    if (changed.type == parts_.settingsType) ShowState();
  });
}

void SettingsToggle::ShowState() {
  const bool on = IsOn();
  if (parts_.image != nullptr) parts_.image->SetSprite(on ? parts_.onImage : parts_.offImage);
  if (parts_.label != nullptr) parts_.label->SetText(on ? parts_.onText : parts_.offText);
}

void PauseWindow::Start() { StartStep(); }

void PauseWindow::StartStep() {
  SetClockPaused(true);
  signalBus_->Fire<BlockInput>();
  skipLevel_ = signalBus_->Subscribe<SkipLevel>([this] { Close(); });
}

void PauseWindow::SetClockPaused(bool paused) const {
  // There may be no level clock, for instance when no level is running, so pausing is skipped
  // then.
  if (LevelTimeProvider* clock = levelTime_->Instance()) clock->SetIsPaused(paused);
}

void PauseWindow::OnWindowOpened() {
  signalBus_->Fire<SettingsWindowOpened>();
  const HomeWindow* home = builder_->FindWindow<HomeWindow>();
  // A home window that exists but is hidden does not count as being at home, so the home button
  // stays available during a level.
  const bool atHome = home != nullptr && home->GetGameObject().ActiveInHierarchy();
  if (parts_.homeButton != nullptr) parts_.homeButton->SetActive(!atHome);
  if (parts_.consentFlowSettingsButton != nullptr) parts_.consentFlowSettingsButton->UpdatePrivacyButton();
}

void PauseWindow::Resume() {
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<ResumeGame>();
  SetClockPaused(false);
  Close();
}

void PauseWindow::GoToHome() {
  // Further taps during the fade would otherwise start a second fade and a second switch.
  if (isSwitchedToHome_) return;
  isSwitchedToHome_ = true;
  GoHomeAfterFade();
}

engine::Task<void> PauseWindow::GoHomeAfterFade() {
  co_await engine::OwnedBy(Token());
  signalBus_->Fire<FadeIn>();
  co_await engine::Delay(LeavingFadeSeconds);
  signalBus_->Fire<SwitchingToHomeInitial>();
  // The clock stays paused through the fade and runs again only after the switch home has been
  // signalled, so no level time passes while the screen darkens.
  SetClockPaused(false);
  Close();
}

}  // namespace Game
