/*
 * Pairs each sort-mode tutorial with its window, its target level and its switch in the sort
 * record. The classes hold no flow of their own: they answer whether a tutorial may run, and the
 * loaders reach them through the interface each one implements. The extra-bottle hint also depends
 * on a saved counter, so it needs a saver besides the window factory and configs.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/Shared/TutorialsSystem/LevelTutorialLoader.h"
#include "game/Shared/TutorialsSystem/Tutorial.h"
#include "game/SortGame/Tutorials/AdditionalFlaskTutorialView.h"
#include "game/SortGame/Tutorials/FirstSortLevelTutorialView.h"
#include "game/SortGame/Tutorials/SecondSortLevelTutorialView.h"
#include "game/SortGame/Tutorials/SortTutorialsSaver.h"

// The colour sort mode's tutorials, switched by the sort record of the tutorial configuration, and the two
// loaders that start them on the mode's levels.
namespace Game {

template <class TView>
class SortTutorial : public LevelTutorial<TView, SortTutorialConfig> {
 public:
  const SortTutorialConfig& Config() const override { return this->Configs().TutorialsConfig.sortTutorialConfig; }
};

class FirstSortTutorial final : public SortTutorial<FirstSortLevelTutorialView>, public ISortLevelTutorial {
 public:
  std::int32_t TargetLevel() const override { return 1; }
  bool IsConfigsPassed() const override { return Config().isFirstLevelTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
};

class SecondSortLevelTutorial final : public SortTutorial<SecondSortLevelTutorialView>, public ISortLevelTutorial {
 public:
  std::int32_t TargetLevel() const override { return 2; }
  bool IsConfigsPassed() const override { return Config().isSecondLevelTutorialEnabled; }
  bool IsCustomConditionsPassed() const override { return true; }
};

// The extra-bottle hint, on every sort level from 3 on until it has been shown its maximum number of times.
class AdditionalFlaskTutorial final : public SortTutorial<AdditionalFlaskTutorialView>,
                                      public IAdditionalFlaskTutorial {
 public:
  // This hides the base Inject, so it has to pass the factory and configs on itself. The saver
  // must be set before IsCustomConditionsPassed is asked, which reads through it unchecked.
  void Inject(std::shared_ptr<Corvath::Ui::UiBuilder> windowFactory, std::shared_ptr<MordaneConfigs> configs,
              std::shared_ptr<SortTutorialsSaver> saver) {
    SortTutorial::Inject(std::move(windowFactory), std::move(configs));
    saver_ = std::move(saver);
  }
  // A lower bound rather than an exact level, because this interface's loader works from the
  // target level on: level 7 opens the hint too.
  std::int32_t TargetLevel() const override { return 3; }
  bool IsConfigsPassed() const override { return Config().isAdditionalFlaskTutorialEnabled; }
  // The comparison is strict: with a maximum of 2, counters 0 and 1 pass and 2 does not, and a
  // maximum of 0 lets nothing through.
  bool IsCustomConditionsPassed() const override {
    return saver_->Record().AdditionalFlaskTutorialCounter < Config().maxAdditionalFlaskTutorialCount;
  }

 private:
  std::shared_ptr<SortTutorialsSaver> saver_;
};

class SortLevelTutorialLoader final : public LevelTutorialLoader<ISortLevelTutorial> {
 public:
  TutorialType TargetTutorial() const override { return TutorialType::Sort; }
};

class AdditionalFlaskTutorialLoader final : public FromTargetLevelOnTutorialLoader<IAdditionalFlaskTutorial> {
 public:
  TutorialType TargetTutorial() const override { return TutorialType::Sort; }
};

}  // namespace Game
