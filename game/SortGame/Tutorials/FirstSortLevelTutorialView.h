#pragma once

#include <memory>
#include <string>

#include "game/SortGame/Tutorials/BottleGuidanceView.h"

namespace Game {

// Sort level 1: the hand leads one move from the second bottle onto the first, with a caption for each tap.
class FirstSortLevelTutorialView final : public BottleGuidanceView {
 public:
  std::string firstPhrase;
  std::string secondPhrase;


  bool IsCompleted() const { return isCompleted_; }

 protected:
  void Start() override;
  void BeforeClosing() override;
  void OnDestroy() override;

 private:
  void OnBottleSelected(int bottle);
  void OnMoveLanded();
  void StopGuidance();
  void SetCaption(const std::string& text, bool shown);

  // Set once the level has the bottles to guide.
  bool guiding_ = false;
  bool secondSelected_ = false;
  bool isCompleted_ = false;
};

}  // namespace Game
