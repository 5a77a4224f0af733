#pragma once

#include <memory>
#include <vector>

#include "game/Shared/IChallengesLevelProvider.h"
#include "game/SortGame/Tutorials/BottleGuidanceView.h"

namespace Game {

// Challenge 1: the hand leads one move from the second bottle onto the first, with a caption about placing
// cubes on any colour once the second bottle is lifted.
class FirstChallengeLevelTutorialView final : public BottleGuidanceView {
 public:
  static constexpr int RequiredBottles = 4;

  // The challenges provider is the challenges feature's; without it the challenge number reads 0.
  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ISortTutorialField> field,
              std::shared_ptr<MordaneConfigs> configs,
              std::vector<std::shared_ptr<IChallengesLevelProvider>> challenges,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void OnBottleSelected(int bottle);
  void OnMoveLanded();
  void StopGuidance();
  void FireEnded(const char* result);
  void CloseAtTheLevelsEnd();
  std::int32_t ChallengeNumber() const;

  std::shared_ptr<IChallengesLevelProvider> challenges_;
  // Set once the level has the bottles to guide; guiding_ until the guidance stops.
  bool started_ = false;
  bool guiding_ = false;
  std::vector<engine::Subscription> levelEnd_;
};

}  // namespace Game
