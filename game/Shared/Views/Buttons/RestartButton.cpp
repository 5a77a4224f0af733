#include "game/Shared/Views/Buttons/RestartButton.h"

#include "game/Shared/ShellSignals.h"
#include "game/ShapesGame/Level/MordaneLevel.h"
#include "game/ShapesGame/ShapesSignals.h"
#include "game/SortGame/SortSignals.h"

namespace Game {

void RestartButton::Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levels,
                           std::shared_ptr<ILevelViewProvider<Shapes::MordaneLevel>> shapes,
                           std::vector<std::shared_ptr<IRestartSystem>> sortRestart,
                           std::vector<std::shared_ptr<ITimeAttackAttempts>> timeAttack) {
  signalBus_ = std::move(signalBus);
  levels_ = std::move(levels);
  shapes_ = std::move(shapes);
  sortRestart_ = std::move(sortRestart);
  timeAttack_ = std::move(timeAttack);
}

void RestartButton::SetParts(engine::Button* button, engine::Image* icon, Looks looks) {
  button_ = engine::MakeWeak(button);
  icon_ = engine::MakeWeak(icon);
  looks_ = std::move(looks);
}

void RestartButton::Start() {
  if (engine::Button* button = button_.Get()) click_ = button->OnClick().AddListener([this] { Restart(); });
  const auto update = [this] { UpdateInteractability(); };
  subscriptions_.push_back(signalBus_->Subscribe<Shapes::FigurePartDeselectionDone>(update));
  subscriptions_.push_back(signalBus_->Subscribe<Shapes::FigurePartIsPutInHole>(update));
  subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>(update));
  // Declared by the sort module only: a scene without it has no sort moves to follow.
  if (signalBus_->IsDeclared<SortLevelModelUpdated>()) {
    subscriptions_.push_back(signalBus_->Subscribe<SortLevelModelUpdated>(update));
  }
  subscriptions_.push_back(signalBus_->Subscribe<DisableButtons>([this] { SetLook(false); }));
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

bool RestartButton::CanRestart() const {
  switch (levels_->CurrentMode()) {
    case GameMode::Mordane: {
      const Shapes::MordaneLevel* level = shapes_->Level();
      return level != nullptr && level->AnyFigurePlaced();
    }
    case GameMode::Sort:
      return !sortRestart_.empty() && sortRestart_.front()->CanRestart();
    case GameMode::Undefined:
      break;
  }
  return false;
}

void RestartButton::UpdateInteractability() { SetLook(CanRestart()); }

void RestartButton::SetLook(bool enabled) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(enabled);
  if (engine::Image* icon = icon_.Get()) icon->SetSprite(enabled ? looks_.restartOn : looks_.restartOff);
}

void RestartButton::TryHide() { GetGameObject().SetActive(!levels_->IsTutorialLevel()); }

void RestartButton::Restart() {
  if (!timeAttack_.empty() && timeAttack_.front()->IsTimeAttackRunning()) {
    timeAttack_.front()->AddAttempt();
  } else if (levels_->CurrentMode() == GameMode::Mordane) {
    levels_->SetMordaneAttemptsCount(levels_->MordaneAttemptsCount() + 1);
  } else if (levels_->CurrentMode() == GameMode::Sort) {
    levels_->SetSortAttemptsCount(levels_->SortAttemptsCount() + 1);
  }
  signalBus_->Fire<LevelRestarting>();
}

}  // namespace Game
