/*
 * Keeps the open-roulette button in step with the roulette's state. Start subscribes to the
 * signals that can change the button's look and draws it once; after that each signal leads back
 * to UpdateView, which reads the state afresh. A click goes the other way, as a signal that asks
 * for the window.
 */
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"

#include "engine/objects/GameObject.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/Views/RouletteViewRules.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {

void OpenRouletteButton::Inject(std::shared_ptr<RouletteConfigs> configs, std::shared_ptr<RouletteSaver> saver,
                                std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRoulette> roulette) {
  configs_ = std::move(configs);
  saver_ = std::move(saver);
  signalBus_ = std::move(signalBus);
  roulette_ = std::move(roulette);
}

// Signals not declared on this bus are skipped, so the same button works where some of the modes
// are absent.
template <class TSignal>
void OpenRouletteButton::RedrawOn() {
  if (!signalBus_->IsDeclared<TSignal>()) return;
  subscriptions_.push_back(signalBus_->Subscribe<TSignal>([this] { UpdateView(); }, Token()));
}

void OpenRouletteButton::Start() {
  // Built without the application's services (a template check) the template's state stays.
  if (!signalBus_ || !roulette_ || !configs_) return;
  // Returns before any subscription is made, so no later signal can bring a disabled roulette's
  // button back.
  if (!configs_->MainConfigs.IsEnabled) {
    GetGameObject().SetActive(false);
    return;
  }
  if (signalBus_->IsDeclared<DisableButtons>()) {
    subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>(
        [this] {
          SetButtonEnabled(false);
          UpdateView();
        },
        Token()));
  }
  if (signalBus_->IsDeclared<EnableButtons>()) {
    subscriptions_.push_back(signalBus_->Subscribe<EnableButtons>([this] { SetButtonEnabled(true); }, Token()));
  }
  RedrawOn<SpinUsed>();
  RedrawOn<RouletteUpdated>();
  RedrawOn<LevelCompleting>();
  RedrawOn<SwitchingToHomeInitial>();
  RedrawOn<SwitchingToHome>();
  RedrawOn<TimeAttackLevelCompleting>();
  RedrawOn<ChallengeCompleting>();
  UpdateView();
}

void OpenRouletteButton::SetButtonEnabled(bool enabled) {
  if (engine::Button* control = button.Get()) control->SetEnabled(enabled);
}

void OpenRouletteButton::OpenRouletteWindow(bool onLevel) {
  if (!signalBus_) return;
  // The qualification is needed: inside the class the plain name finds this method, not the
  // signal.
  signalBus_->Fire(Game::OpenRouletteWindow{saver_->GetOverallUsedSpinsNumber(), onLevel});
}

// Does nothing once the button control is gone. Hiding comes first and ends the call, so an
// inactive roulette never announces itself as unlocked.
void OpenRouletteButton::UpdateView() {
  engine::Button* control = button.Get();
  if (!control || !roulette_) return;
  const bool active = roulette_->IsRouletteActive();
  if (!active) {
    control->GetGameObject().SetActive(false);
    return;
  }
  // Fired on every redraw while active, not only on the first, so receivers must cope with
  // repeats.
  signalBus_->Fire<RouletteUnlocked>();
  const RouletteViewRules::OpenButtonLook look = RouletteViewRules::OpenButtonLookFor(
      active, roulette_->GetOverallAvailableSpinsCount(), roulette_->GetAvailableSpinsCount(SpinType::Free));
  control->GetGameObject().SetActive(true);
  if (engine::Image* icon = rouletteIconImage.Get()) {
    icon->SetSprite(look.activeIcon ? activeRouletteIcon : disabledRouletteIcon);
  }
  if (engine::Text* text = indicatorText.Get()) {
    text->GetGameObject().SetActive(look.indicatorShown);
    text->SetText(look.indicatorText);
  }
  if (engine::Image* indicator = rouletteIndicatorIconImage.Get()) {
    indicator->GetGameObject().SetActive(look.indicatorShown);
    indicator->SetSprite(look.freeIndicator ? freeSpinsIndicatorRouletteIcon : rwSpinsIndicatorRouletteIcon);
  }
}

// Drops the subscriptions, whose callbacks hold a plain pointer to this object.
void OpenRouletteButton::OnDestroy() { subscriptions_.clear(); }

}  // namespace Game
