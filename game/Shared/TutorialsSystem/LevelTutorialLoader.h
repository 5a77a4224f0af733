#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/ITutorial.h"
#include "game/Shared/TutorialsSystem/TutorialType.h"

namespace Game {

// Follows the level lifecycle for one family T of level tutorials: at every level start and restart it
// closes what it opened and activates the family's tutorials of the level; a completing or failing level
// closes them. The challenge and time-attack providers are optional: without them no challenge is active.
template <std::derived_from<ILevelTutorial> T>
class LevelTutorialLoader : public engine::IInitializable {
 public:
  ~LevelTutorialLoader() override = default;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ILevelProvider> levelProvider,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
              std::vector<std::shared_ptr<ITimeAttackLevelProvider>> timeAttack,
              std::vector<std::shared_ptr<T>> tutorials) {
    signalBus_ = std::move(signalBus);
    levelProvider_ = std::move(levelProvider);
    challenges_ = challenges.empty() ? nullptr : std::move(challenges.front());
    timeAttack_ = timeAttack.empty() ? nullptr : std::move(timeAttack.front());
    tutorials_ = std::move(tutorials);
  }

  void Initialize() override {
    subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>([this] { TryLoad(); }));
    subscriptions_.push_back(signalBus_->Subscribe<LevelRestarted>([this] { TryLoad(); }));
    subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>([this] { DeactivateTutorials(); }));
    subscriptions_.push_back(signalBus_->Subscribe<LevelFailing>([this] { DeactivateTutorials(); }));
  }

  virtual TutorialType TargetTutorial() const = 0;
  // Every tutorial bound to the family, in binding order.
  virtual const std::vector<std::shared_ptr<T>>& Tutorials() const { return tutorials_; }

  virtual void TryLoad() {
    DeactivateTutorials();
    const TutorialType type = GetTutorialType();
    const std::int32_t levelNum = GetCurrentLevelNumber(type);
    if (IsTargetTutorial(type) && IsTutorialLevel(levelNum)) TryCallTutorialLoading(levelNum);
  }
  virtual bool IsTutorialLevel(std::int32_t levelNum) const {
    for (const auto& tutorial : Tutorials()) {
      if (tutorial->TargetLevel() == levelNum) return true;
    }
    return false;
  }
  virtual bool IsTargetTutorial(TutorialType tutorialType) const { return tutorialType == TargetTutorial(); }
  virtual std::vector<std::shared_ptr<T>> GetTutorialsForLevel(std::int32_t levelNum) const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& tutorial : Tutorials()) {
      if (tutorial->TargetLevel() == levelNum) found.push_back(tutorial);
    }
    return found;
  }

  void DeactivateTutorials() {
    std::vector<std::shared_ptr<T>> active = std::move(activeTutorials_);
    activeTutorials_.clear();
    for (const auto& tutorial : active) tutorial->Deactivate();
  }
  const std::vector<std::shared_ptr<T>>& ActiveTutorials() const { return activeTutorials_; }

  // The challenge's own number while a challenge is played, the time-attack counter during the time attack,
  // otherwise the current mode's level.
  std::int32_t GetCurrentLevelNumber(TutorialType tutorialType) const {
    if (tutorialType == TutorialType::TimeAttack) return timeAttack_ ? timeAttack_->CurrentLevel() : 1;
    if (tutorialType == TutorialType::Challenges) {
      const auto challenge = CurrentChallenge();
      return challenge ? challenge->LevelNumber : 0;
    }
    return levelProvider_->CurrentLevelNumber();
  }
  // Outside a mode (Undefined) the type is Start, which no level loader targets.
  TutorialType GetTutorialType() const {
    if (challenges_ && challenges_->Active()) {
      const auto challenge = CurrentChallenge();
      return challenge && challenge->IsTimeAttack ? TutorialType::TimeAttack : TutorialType::Challenges;
    }
    return engine::EnumFromName<TutorialType>(ToString(levelProvider_->CurrentMode())).value_or(TutorialType::Start);
  }
  void TryCallTutorialLoading(std::int32_t levelNum) {
    for (auto& tutorial : GetTutorialsForLevel(levelNum)) activeTutorials_.push_back(std::move(tutorial));
    for (const auto& tutorial : std::vector(activeTutorials_)) tutorial->Activate();
  }

 protected:
  std::optional<ChallengeLevelInfo> CurrentChallenge() const {
    return challenges_ ? challenges_->CurrentChallenge() : std::nullopt;
  }

 private:

  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  std::shared_ptr<ITimeAttackLevelProvider> timeAttack_;
  std::vector<std::shared_ptr<T>> tutorials_;
  std::vector<std::shared_ptr<T>> activeTutorials_;
  std::vector<engine::Subscription> subscriptions_;
};

// A loader whose tutorials belong to every level from their target level on (the repeated hints).
template <std::derived_from<ILevelTutorial> T>
class FromTargetLevelOnTutorialLoader : public LevelTutorialLoader<T> {
 public:
  bool IsTutorialLevel(std::int32_t levelNum) const override { return !GetTutorialsForLevel(levelNum).empty(); }
  std::vector<std::shared_ptr<T>> GetTutorialsForLevel(std::int32_t levelNum) const override {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& tutorial : this->Tutorials()) {
      if (levelNum >= tutorial->TargetLevel()) found.push_back(tutorial);
    }
    return found;
  }
};

}  // namespace Game
