#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GameMode.h"
#include "game/Shared/IChallengesLevelProvider.h"
#include "game/Shared/Views/LevelScreen/LevelProgressWindow.h"

namespace Game {

// The heads-up window of challenge play ("UI/ChallengesProgressWindow"), opened in place of the mode's own:
// the level number and the pause button. It fades in as a level starts or restarts and out as it ends.
class ChallengesProgressWindow final : public LevelProgressWindow {
 protected:
  void Start() override;
};

// Shows its objects only while a challenge of its mode is played: the sort boosters' buttons of the
// challenge window, so that a sort challenge keeps undo, extra bottle and colour hint.
class ChallengeModeButtons final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IChallengesLevelProvider> challenges) { challenges_ = std::move(challenges); }
  void SetParts(GameMode mode, const std::vector<engine::GameObject*>& objects);

  static bool Shown(const std::optional<ChallengeLevelInfo>& challenge, GameMode mode);

 protected:
  void Start() override;

 private:
  std::shared_ptr<IChallengesLevelProvider> challenges_;
  GameMode mode_ = GameMode::Sort;
  std::vector<engine::WeakRef<engine::GameObject>> objects_;
};

}  // namespace Game
