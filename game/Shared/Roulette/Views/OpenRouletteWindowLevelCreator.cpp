/*
 * Puts the roulette button on a level and takes it away again as level signals arrive. Initialize
 * subscribes once; signals that begin a level lead to Place, which reads the level's state, asks
 * the detector for a corner and shows or hides the window. Signals that end a level lead to Close.
 * Each placement attempt ends with a signal that carries the corner used, or none.
 */
#include "game/Shared/Roulette/Views/OpenRouletteWindowLevelCreator.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonWindow.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {
namespace {

// Turns an optional binding into a pointer that may be null; bindings after the first are ignored.
// It moves out of the vector, here the constructor's own by-value parameter.
template <class T>
std::shared_ptr<T> FirstBound(std::vector<std::shared_ptr<T>>& bound) {
  return bound.empty() ? nullptr : std::move(bound.front());
}

}  // namespace

OpenRouletteWindowLevelCreator::OpenRouletteWindowLevelCreator(
    std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<IRoulette> roulette,
    std::shared_ptr<RouletteConfigs> configs, std::shared_ptr<OpenRouletteButtonPlacementDetector> detector,
    std::shared_ptr<Corvath::Ui::UiBuilder> windows, std::shared_ptr<ILevelProvider> levelProvider,
    std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
    std::vector<std::shared_ptr<ITimeAttackLevelProvider>> timeAttack)
    : services_{std::move(signalBus), std::move(roulette), std::move(configs),      std::move(detector),
                std::move(windows),   std::move(levelProvider), FirstBound(challenges), FirstBound(timeAttack)} {}

// The member pointer names the flag that must hold. It is tested when the signal arrives, not at
// subscription, because the kind of level changes between signals.
template <class TSignal>
void OpenRouletteWindowLevelCreator::PlaceOn(bool RouletteLevelKind::*when) {
  if (!services_.signalBus->IsDeclared<TSignal>()) return;
  subscriptions_.push_back(services_.signalBus->Subscribe<TSignal>([this, when] {
    if (RouletteLevelKindOf(LevelState()).*when) Place();
  }));
}

template <class TSignal>
void OpenRouletteWindowLevelCreator::CloseOn() {
  if (!services_.signalBus->IsDeclared<TSignal>()) return;
  subscriptions_.push_back(services_.signalBus->Subscribe<TSignal>([this] { Close(); }));
}

void OpenRouletteWindowLevelCreator::Initialize() {
  // Shapes levels are placed on creation, sort levels on start and restart; the flags keep one
  // kind from reacting to the other's signals.
  PlaceOn<LevelCreated>(&RouletteLevelKind::isShapesLevel);
  PlaceOn<LevelStarted>(&RouletteLevelKind::isSortLevel);
  PlaceOn<LevelRestarted>(&RouletteLevelKind::isSortLevel);
  CloseOn<SwitchingToHome>();
  CloseOn<SwitchingToHomeInitial>();
  CloseOn<LevelCompleting>();
  CloseOn<LevelFailing>();
  CloseOn<TimeAttackLevelCompleting>();
  CloseOn<ChallengeCompleting>();
}

RouletteLevelState OpenRouletteWindowLevelCreator::LevelState() const {
  RouletteLevelState state;
  state.currentMode = services_.levelProvider->CurrentMode();
  state.currentLevel = services_.levelProvider->CurrentLevelNumber();
  // The current challenge is read only while one is active; the provider itself may be null.
  if (services_.challenges && services_.challenges->Active()) {
    state.challengeActive = true;
    state.challenge = services_.challenges->CurrentChallenge();
  }
  if (services_.timeAttack) state.timeAttackLevel = services_.timeAttack->CurrentLevel();
  return state;
}

void OpenRouletteWindowLevelCreator::Place() {
  const RouletteLevelKind kind = RouletteLevelKindOf(LevelState());
  auto* window = services_.windows->FindWindow<OpenRouletteButtonWindow>();
  std::optional<ChosenPlacement> placement;
  // The detector is asked only if the roulette is active and the level is not excluded. Otherwise
  // the placement stays empty and takes the same path as a level without a free corner.
  if (services_.roulette->IsRouletteActive() && services_.configs->IsModeLevelPassed(kind.modeName, kind.levelNumber)) {
    placement = services_.detector->GetPlacementOnLevel();
  }
  if (placement) {
    // The window is created on the first successful placement and reused while it can be found.
    if (!window) window = &services_.windows->CreateWindow<OpenRouletteButtonWindow>(Corvath::Ui::UiRootType::Local);
    window->UpdateButtonPos(placement->Position);
    window->ShowButton();
    currentCorner_ = placement->Corner;
    engine::Log::Info("[Roulette] Corner used = " + engine::EnumToName(placement->Corner));
  } else {
    // Hidden rather than closed, so the next placement can show the same window again.
    if (window) window->HideButton();
    currentCorner_.reset();
    engine::Log::Info("[Roulette] Cannot place on level.");
  }
  // Fired on both paths; an empty corner tells receivers that the button occupies none.
  services_.signalBus->Fire(RouletteButtonPlacedOnLevel{currentCorner_});
}

void OpenRouletteWindowLevelCreator::Close() const {
  if (auto* window = services_.windows->FindWindow<OpenRouletteButtonWindow>()) window->Close();
}

}  // namespace Game
