#pragma once

#include <memory>

#include "framework/Shared/Ui/UiBuilder.h"
#include "game/Challenges/ChallengesLevelProvider.h"
#include "game/Challenges/Missions/MissionLevel.h"
#include "game/Shared/Challenges/CreateChallengeMissionView.h"
#include "game/Shared/ILevelProvider.h"

namespace Game {

// Opens the mission view in the Local root: in a challenge by its mission, outside challenges the moves view
// of a sort level whose data limit the moves.
class MissionViews final : public IChallengeMissionViews {
 public:
  MissionViews(std::shared_ptr<Corvath::Ui::UiBuilder> builder, std::shared_ptr<ChallengesLevelProvider> challenges,
               std::shared_ptr<ILevelProvider> levels, std::shared_ptr<IMissionLevel> level)
      : builder_(std::move(builder)),
        challenges_(std::move(challenges)),
        levels_(std::move(levels)),
        level_(std::move(level)) {}

  void OpenMissionView() override;

 private:
  std::shared_ptr<Corvath::Ui::UiBuilder> builder_;
  std::shared_ptr<ChallengesLevelProvider> challenges_;
  std::shared_ptr<ILevelProvider> levels_;
  std::shared_ptr<IMissionLevel> level_;
};

}  // namespace Game
