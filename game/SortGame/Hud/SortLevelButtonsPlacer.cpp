#include "game/SortGame/Hud/SortLevelButtonsPlacer.h"

#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& set, bool shown) {
  if (engine::GameObject* object = set.Get()) object->SetActive(shown);
}

}  // namespace

void SortLevelButtonsPlacer::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                    std::shared_ptr<ColorHintSystem> colorHints,
                                    std::shared_ptr<IChallengesLevelProvider> challenges) {
  signalBus_ = std::move(signalBus);
  colorHints_ = std::move(colorHints);
  challenges_ = std::move(challenges);
}

void SortLevelButtonsPlacer::SetSets(std::array<engine::GameObject*, 2> defaultSortBtnsContainer,
                                     engine::GameObject* challengeWithHint) {
  for (std::size_t i = 0; i < defaultSets_.size(); ++i) defaultSets_[i] = engine::MakeWeak(defaultSortBtnsContainer[i]);
  challengeSet_ = engine::MakeWeak(challengeWithHint);
}

SortLevelButtonsPlacer::ButtonSet SortLevelButtonsPlacer::Choose(bool challengeRunning,
                                                                 const ColorHintsConfig& colorHints) {
  if (challengeRunning) return ButtonSet::Challenge;
  const bool enabled = colorHints.SortColorHintsConfig && colorHints.SortColorHintsConfig->IsColorHintsEnabled;
  return enabled ? ButtonSet::WithHint : ButtonSet::WithoutHint;
}

void SortLevelButtonsPlacer::Start() {
  // Built without the application's services (a template check) there is nothing to place.
  if (!signalBus_) return;
  Place();
  levelStarted_ = signalBus_->Subscribe<LevelStarted>([this] { Place(); }, Token());
}

void SortLevelButtonsPlacer::Place() {
  const ButtonSet set = Choose(challenges_ && challenges_->Active(), colorHints_->Config());
  SetShown(defaultSets_[0], set == ButtonSet::WithHint);
  SetShown(defaultSets_[1], set == ButtonSet::WithoutHint);
  SetShown(challengeSet_, set == ButtonSet::Challenge);
}

}  // namespace Game
