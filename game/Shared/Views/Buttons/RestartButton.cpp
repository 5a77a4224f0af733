/*
 * Keeps the restart button's state in step with the level and turns a tap into a restart request.
 * Start hooks the click and subscribes to the signals that can change the answer; most of these
 * ask the mode being played again, while the enable and disable signals set the look directly.
 * Restart counts the attempt, plays the sound and fires the signal, leaving the restart itself to
 * whoever listens. Inject and SetParts must run before Start.
 */
#include "game/Shared/Views/Buttons/RestartButton.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/ShellSignals.h"

namespace Game {

void RestartButton::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
                           std::vector<std::shared_ptr<IModeRestart>> modes,
                           std::vector<std::shared_ptr<ITimeAttackAttempts>> timeAttack,
                           std::vector<std::shared_ptr<MordaneGameSounds>> sounds) {
  signalBus_ = std::move(signalBus);
  levels_ = std::move(levels);
  modes_ = std::move(modes);
  timeAttack_ = std::move(timeAttack);
  sounds_ = sounds.empty() ? nullptr : sounds.front();
}

void RestartButton::SetParts(engine::Button* button, engine::Image* icon, Looks looks) {
  button_ = engine::MakeWeak(button);
  icon_ = engine::MakeWeak(icon);
  looks_ = std::move(looks);
}

void RestartButton::Start() {
  if (engine::Button* button = button_.Get()) click_ = button->OnClick().AddListener([this] { Restart(); });
  const auto update = [this] { UpdateInteractability(); };
  // Each mode adds its own subscriptions to the shared list, so OnDestroy drops them together with
  // the button's own.
  for (const auto& mode : modes_) mode->FollowChanges(*signalBus_, update, subscriptions_);
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>(update));
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { SetLook(false); }));
  // Switches the button on without asking the mode; the next update can switch it off again.
  subscriptions_.push_back(signalBus_->Subscribe<EnableButtons>([this] { SetLook(true); }));
  subscriptions_.push_back(signalBus_->Subscribe<LevelCreated>([this] {
    TryHide();
    UpdateInteractability();
  }));
  // The level screen's window opens after the level was created: catch up with it.
  TryHide();
  UpdateInteractability();
}

void RestartButton::OnDestroy() {
  subscriptions_.clear();
  if (engine::Button* button = button_.Get()) button->OnClick().RemoveListener(click_);
}

// Only the first entry for the played mode is asked; a mode without an entry cannot be restarted.
bool RestartButton::CanRestart() const {
  const GameMode played = levels_->CurrentMode();
  for (const auto& mode : modes_) {
    if (mode->Mode() == played) return mode->CanRestart();
  }
  return false;
}

void RestartButton::UpdateInteractability() { SetLook(CanRestart()); }

void RestartButton::SetLook(bool enabled) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(enabled);
  if (engine::Image* icon = icon_.Get()) icon->SetSprite(enabled ? looks_.restartOn : looks_.restartOff);
}

// The subscriptions last until OnDestroy, so a hidden button still hears LevelCreated and can show
// itself again.
void RestartButton::TryHide() { GetGameObject().SetActive(!levels_->IsTutorialLevel()); }

void RestartButton::Restart() {
  // A running time attack takes the attempt for itself, so the mode's own counter stays unchanged.
  // Modes other than the two below count nothing but still fire the restart.
  if (!timeAttack_.empty() && timeAttack_.front()->IsTimeAttackRunning()) {
    timeAttack_.front()->AddAttempt();
  } else if (levels_->CurrentMode() == GameMode::Mordane) {
    levels_->SetMordaneAttemptsCount(levels_->MordaneAttemptsCount() + 1);
  } else if (levels_->CurrentMode() == GameMode::Sort) {
    levels_->SetSortAttemptsCount(levels_->SortAttemptsCount() + 1);
  }
  if (sounds_) sounds_->Restart();
  signalBus_->Fire<LevelRestarting>();
}

}  // namespace Game
