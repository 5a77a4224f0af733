/*
 * Holds the behaviour of the shell's buttons: leaving for home or the last mode, pausing,
 * resuming, and blocking taps. The leaving buttons pass a guard first, then darken the screen or
 * take a screenshot, and fire the actual switch later through FireAfter. The others follow the
 * enable and disable signals or their buttons' clicks, holding subscriptions from Start until they
 * are destroyed.
 */
#include "game/Shared/Views/Buttons/ShellButtons.h"

#include "engine/objects/GameObject.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/DelayedSignals.h"

namespace Game {

void HomeButton::GoHome() {
  if (!StartLeaving()) return;
  signalBus_->Fire<FadeIn>();
  // The delayed call gets a weak pointer, so a pending switch does not keep the signal bus alive.
  FireAfter("HomeButton", kDelaySeconds, std::weak_ptr(signalBus_), SwitchingToHomeInitial{});
}

void ContinueButton::SwitchToLastMode() {
  if (!StartLeaving()) return;
  signalBus_->Fire<FadeIn>();
  // Read at the tap, before the delay, so a mode change during the fade does not alter the
  // destination.
  if (levels_->CurrentMode() == GameMode::Mordane) {
    FireAfter("ContinueButton", HomeButton::kDelaySeconds, std::weak_ptr(signalBus_), Flow::SwitchToMordane{});
  } else {
    FireAfter("ContinueButton", HomeButton::kDelaySeconds, std::weak_ptr(signalBus_), Flow::SwitchToSort{});
  }
}

void GameWindowButton::Start() {
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { SetInteractable(false); }));
  subscriptions_.push_back(signalBus_->Subscribe<EnableButtons>([this] { SetInteractable(true); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { SetInteractable(true); }));
}

void GameWindowButton::SetInteractable(bool interactable) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(interactable);
}

void GameWindowButton::TryHide() { GetGameObject().SetActive(!levels_->IsTutorialLevel()); }

// Leaving again is allowed once the pause has been asked for: the pause window refuses a second one.
void PauseButton::Pause() {
  if (!StartLeaving()) return;
  for (const auto& reporter : reporters_) reporter->MakeScreenshot();
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies its
  // parameters into its own frame, while captures would die with the lambda when Pause returns.
  auto ask = [](engine::WeakRef<PauseButton> self, std::weak_ptr<engine::SignalBus> bus) -> engine::Task<void> {
    co_await FireAfter("PauseButton", 0.0f, bus, PauseGame{}, OpenPauseWindow{});
    // The button may be gone once the signals have been fired, hence the check.
    if (PauseButton* button = self.Get()) button->EndLeaving();
  };
  ask(engine::MakeWeak(this), std::weak_ptr(SharedSignals()));
}

void DisabledButton::Start() {
  if (!signalBus_) return;  // a template built without the game's services, as the layout check builds it
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] {
    if (button_) button_->SetEnabled(false);
  }));
  subscriptions_.push_back(signalBus_->Subscribe<EnableButtons>([this] {
    if (button_) button_->SetEnabled(true);
  }));
}

void ResumeGameButton::Start() {
  // Looked up on its own object; without a button there, no listener is added and none is removed
  // later.
  button_ = engine::MakeWeak(GetGameObject().GetComponent<engine::Button>());
  if (button_) listener_ = button_->OnClick().AddListener([this] { ResumeGame(); });
}

void ResumeGameButton::OnDestroy() {
  if (button_) button_->OnClick().RemoveListener(listener_);
}

void ResumeGameButton::ResumeGame() {
  signalBus_->Fire<ResumeInput>();
  signalBus_->Fire<Game::ResumeGame>();
  // The clock is optional: a missing provider or instance skips this step, and the two signals
  // have already gone out.
  if (LevelTimeProvider* clock = levelTime_ ? levelTime_->Instance() : nullptr) clock->SetIsPaused(false);
}

// Listeners are attached only here, so a button added later gets one at the next enable.
void ButtonsBlockAfterClick::OnEnable() {
  for (const auto& button : buttons_) {
    // The listener belongs to the button and can outlive this component, so it holds a weak
    // reference.
    if (button) button->OnClick().AddListener([self = engine::MakeWeak(this)] {
        if (self) self->Block();
      });
  }
}

void ButtonsBlockAfterClick::Block() {
  for (const auto& button : buttons_) {
    if (button) button->SetEnabled(false);
  }
}

// Undoes Block for the whole group; nothing here calls it, so buttons stay off until the owner
// does.
void ButtonsBlockAfterClick::ResetButtons() {
  for (const auto& button : buttons_) {
    if (button) button->SetEnabled(true);
  }
}

}  // namespace Game
