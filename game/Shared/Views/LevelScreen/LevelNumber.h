#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

// The label naming the level being played: "Level N", "Challenge N" during a challenge (a time-attack
// challenge reads "Level N"), or just the number of the level just finished with `showOnlyNumber`.
class LevelNumber final : public engine::Component {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IChallengesLevelProvider> challenges) {
    levels_ = std::move(levels);
    challenges_ = std::move(challenges);
  }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }
  void SetShowOnlyNumber(bool only) { showOnlyNumber_ = only; }

  void ShowLevelNumber();
  void Activate();
  void CleanUp();
  // What ShowLevelNumber writes.
  std::string Caption() const;

 protected:
  void Start() override { ShowLevelNumber(); }

 private:
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  engine::WeakRef<engine::Text> text_;
  bool showOnlyNumber_ = false;
};

// A label that shows "-level N-" with the level number of its first frame, and keeps it.
class LevelNumberView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<ILevelProvider> levels) { levels_ = std::move(levels); }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<ILevelProvider> levels_;
  engine::WeakRef<engine::Text> text_;
};

}  // namespace Game
