/*
 * Decides when each shapes guide may open. A loader works with its tutorial through the tutorial's
 * interface, and the tutorial answers with its switch, its extra condition and its target level.
 * Both read the same shapes section of the shared configuration on each call, so a changed switch
 * counts at the next question.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/TutorialsSystem/LevelTutorialLoader.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"
#include "game/ShapesGame/Tutorials/FirstShapesLevelTutorialView.h"
#include "game/ShapesGame/Tutorials/ShapesHintTutorialView.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialsSaver.h"

// The shapes mode's two guides, both switched by the shapes tutorial configuration and opened on the Local
// root: the hand of shapes level 1, and the hint-button hand of every later level.
namespace Game::Shapes {

class FirstShapesLevelTutorial final : public LevelTutorial<FirstShapesLevelTutorialView, ShapesTutorialConfig>,
                                       public IShapesLevelTutorial {
 public:
  const ShapesTutorialConfig& Config() const override { return Configs().TutorialsConfig.shapesTutorialConfig; }
  bool IsConfigsPassed() const override { return Config().isFirstLevelTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
  std::int32_t TargetLevel() const override { return 1; }
};

// Shows at most `maxHintTutorialCount` times over the player's life.
class ShapesHintTutorial final : public Tutorial<ShapesHintTutorialView, ShapesTutorialConfig>,
                                 public IShapesHintTutorial {
 public:
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<ShapesTutorialsSaver> saver) {
    // The qualified call reaches the base version, which this overload hides; the base takes the
    // configuration that Config() reads.
    Tutorial::Inject(std::move(windowFactory), std::move(configs));
    saver_ = std::move(saver);
  }
  const ShapesTutorialConfig& Config() const override { return Configs().TutorialsConfig.shapesTutorialConfig; }
  bool IsConfigsPassed() const override { return Config().isHintTutorialEnabled; }
  // Needs Inject first, as the saver is read unchecked. With a limit of 2, saved counts 0 and 1
  // pass and 2 refuses; a limit of 0 refuses from the start.
  bool IsCustomConditionsPassed() const override {
    return saver_->LastSave().HintTutorialCounter < Config().maxHintTutorialCount;
  }
  // A lower bound, not an exact match: the loader below is the kind that works from the target
  // level on, so level 1 is left to the other guide.
  std::int32_t TargetLevel() const override { return 2; }

 private:
  std::shared_ptr<ShapesTutorialsSaver> saver_;
};

class FirstShapesLevelTutorialLoader final : public LevelTutorialLoader<IShapesLevelTutorial> {
 public:
  TutorialType TargetTutorial() const override { return TutorialType::Mordane; }
};

class ShapesHintTutorialLoader final : public FromTargetLevelOnTutorialLoader<IShapesHintTutorial> {
 public:
  TutorialType TargetTutorial() const override { return TutorialType::Mordane; }
};

}  // namespace Game::Shapes
