#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/objects/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/Scripts/Utils/IApplicationEventsTracker.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/TutorialsSystem/ClickingHandAnimation.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"
#include "game/SortGame/Tutorials/ISortTutorialField.h"

namespace Game {

// The parts the sort level tutorial windows share: a hand that points at bottles of the field, a caption,
// taps switched off and on bottle by bottle, and the bottle-selection events it follows. Level data is
// remote input: a level with fewer bottles than the guidance names ends the tutorial at once.
class BottleGuidanceView : public TutorialView {
 public:
  engine::WeakRef<engine::Text> tutorialText;
  engine::WeakRef<engine::Transform> clickingHand;
  engine::WeakRef<ClickingHandAnimation> clickingHandAnimation;

  void Inject(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<ISortTutorialField> field,
              std::shared_ptr<MordaneConfigs> configs, std::shared_ptr<ILevelProvider> levelProvider,
              std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents);

 protected:
  static constexpr float ButtonsDisableRepeat = 0.2f;

  engine::SignalBus& Signals() const { return *signalBus_; }
  ISortTutorialField& Field() const { return *field_; }
  bool HasServices() const { return signalBus_ != nullptr; }
  const MordaneConfigs& Configs() const { return *configs_; }
  const SortTutorialConfig& Config() const { return configs_->TutorialsConfig.sortTutorialConfig; }
  // SortTutorialStarted and SortTutorialEnded for the current level.
  void FireStarted();
  void FireEnded(const char* result);
  // True when the level has the bottles; otherwise every bottle takes taps again, the buttons come back and
  // the window closes.
  bool RequireBottles(int count);
  void SubscribeQuitting(std::function<void()> onQuit);
  void SubscribeSelection(std::function<void(int)> onSelected, std::function<void()> onPut);
  void DropSelection();
  void SetBlocked(std::initializer_list<int> bottles, bool blocked);
  void UnblockAll();
  void PointAt(int bottle);
  void ShowCaption(bool shown);
  void HideHand();
  // DisableButtons again once the level's own start-up has enabled them.
  void RepeatDisableButtons();
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<ISortTutorialField> field_;
  std::shared_ptr<MordaneConfigs> configs_;
  std::shared_ptr<ILevelProvider> levelProvider_;
  std::shared_ptr<Corvath::Utils::IApplicationEventsTracker> applicationEvents_;
  std::optional<Corvath::Utils::IApplicationEventsTracker::SubscriptionId> quitting_;
  std::optional<engine::UiEvent<int>::ListenerId> selected_;
  std::optional<engine::UiEvent<>::ListenerId> put_;
};

}  // namespace Game
