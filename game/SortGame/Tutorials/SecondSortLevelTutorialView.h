#pragma once

#include <memory>
#include <vector>

#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "game/SortGame/Tutorials/BottleGuidanceView.h"

namespace Game {

// Sort level 2: the hand leads one move from the second bottle onto the third; while a cube is held,
// markers over the other bottles tell those with the held colour on top from those with another.
class SecondSortLevelTutorialView final : public BottleGuidanceView {
 public:
  // Canvas units above a bottle's far edge.
  float hintOffset = 50;
  std::vector<engine::WeakRef<engine::RectTransform>> targetBottleHints;
  std::vector<engine::WeakRef<engine::RectTransform>> wrongBottleHints;


  bool IsFirstTutorialStagePassed() const { return isFirstTutorialStagePassed_; }

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void OnBottleSelected(int bottle);
  void OnMoveLanded();
  void RefreshMarkers();
  void HideMarkers();
  void StopGuidance();
  void DropSubscriptions();

  bool isFirstTutorialStagePassed_ = false;
  bool guiding_ = false;
  engine::Subscription rightBottleSelected_;
  engine::Subscription levelFailing_;
  engine::Subscription levelCompleting_;
};

}  // namespace Game
