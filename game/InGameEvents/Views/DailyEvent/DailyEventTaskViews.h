/*
 * Shows the daily event's tasks as a list of rows, each with its own claim and ad actions. The
 * window holds the row factory and plain pointers to its rows, while a row holds one task and
 * reads the saved state through that task. Two setup calls feed both components: SetParts stores
 * the scene parts and looks, and Inject stores the shared services. A row also needs Init, because
 * without a task it has no saved record to show. The window and its rows take the same kinds of
 * signal bus and progress tracker, and both keep their subscriptions as members.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"
#include "game/InGameEvents/DailyEvent/DailyEventSaveableComponent.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventBadges.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventClaims.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventViewsSettings.h"
#include "game/Shared/Views/Buttons/AdButtons.h"

namespace Game {

// What a row's rewarded ads act through; kept apart from the row, which a rebuild may destroy while an ad is
// on screen.
struct DailyEventRowServices {
  // Copying this struct copies shared pointers, so an ad callback that holds a copy keeps these
  // objects alive after its row is gone.
  std::shared_ptr<DailyEventSaveableComponent> saves;
  OptionalAdvertiser advertiser;
  std::shared_ptr<engine::SignalBus> signalBus;
  std::shared_ptr<DailyEventLoader> loader;
  std::shared_ptr<DailyEventProgressTracker> tracker;
  std::shared_ptr<DailyEventClaims> claims;

  // The tracker's task of that id, when the event is still `eventId`; null otherwise.
  std::shared_ptr<DailyEventTask> LiveTask(const std::string& taskId, const std::string& eventId) const;
  // LiveTask compares against an event id, so an id read here before an ad lets the caller notice
  // afterwards that the event has changed.
  std::string CurrentEventId() const;
};

// One task on the page: its text, progress and points, and its claim, get-now and get-new buttons.
class DailyEventTaskView final : public engine::Component {
 public:
  static constexpr const char* PlacementGetNow = "DailyTaskGetNow";
  static constexpr const char* PlacementGetNew = "DailyTaskGetNew";

  // The initialisers double as the template defaults: the row's configure function takes its
  // fallback numbers and colours from a default-constructed Parts, so changing one here changes
  // the templates that leave out that key.
  struct Parts {
    engine::Text* title = nullptr;
    engine::Image* progressBar = nullptr;
    engine::Text* progressText = nullptr;
    engine::Color claimedTaskTextColor{0.55f, 0.55f, 0.55f, 1};
    engine::Button* claimButton = nullptr;
    engine::Button* getNowButton = nullptr;
    engine::Button* getNewButton = nullptr;
    engine::Image* activeBackground = nullptr;
    engine::Image* collectedBackground = nullptr;
    engine::Color taskUpdatedColor{1, 0.9f, 0.5f, 1};
    float maxViewScale = 1.1f;
    float viewScalingToMinDuration = 0.2f;
    float viewScalingToMaxDuration = 0.2f;
    float viewScalingToNormalDuration = 0.15f;
    float taskUpdatedAnimDuration = 0.3f;
    engine::GameObject* activeProgressBar = nullptr;
    engine::GameObject* completedProgressBar = nullptr;
    engine::GameObject* claimedButton = nullptr;
    engine::GameObject* rewardContainer = nullptr;
    engine::GameObject* rewardClaimedContainer = nullptr;
    engine::Text* rewardAmountText = nullptr;
    DailyEventTaskReminder* reminder = nullptr;
  };
  void SetParts(const Parts& parts) {
    parts_ = parts;
    // Must follow the assignment, since it works on the stored bar; run earlier, it would get the
    // bar of the previous parts, which is null the first time.
    FillFromTheLeft(parts_.progressBar);
  }
  void Inject(std::shared_ptr<DailyEventSaveableComponent> saves,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertiser,
              std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<DailyEventLoader> loader,
              std::shared_ptr<DailyEventProgressTracker> tracker, std::shared_ptr<DailyEventClaims> claims) {
    // The braces fill the struct by position, so this order must match the order of its fields.
    // The advertiser comes as a list, which can be empty, and is wrapped before it is stored.
    services_ = {std::move(saves), OptionalAdvertiser(std::move(advertiser)), std::move(signalBus), std::move(loader),
                 std::move(tracker), std::move(claims)};
  }

  void Init(std::shared_ptr<DailyEventTask> task, EventPointsClaimingAnimation* pointsAnimation);
  // The controls of the row.
  void TryClaimReward(bool usedRewardedAd);
  void TryGetNowReward();
  void GetNew();

  // This refers to the row's own member; copy the pointer to keep the task beyond the row's life.
  const std::shared_ptr<DailyEventTask>& EventTask() const { return task_; }
  // Asks the sequence itself, so there is no separate flag to keep in step with it.
  bool IsPlayingTaskUpdatedAnimation() const { return replacement_.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Null while the row has no task, and also when the task itself returns no record, so callers
  // must check before reading.
  const DailyEventTaskSave* Record() const { return task_ ? task_->EventTaskSave() : nullptr; }
  void ApplyState();
  void ShowProgress();
  void ShowReward(bool claimed, float amount);
  void UpdateButtons(bool claimed, bool complete, bool replaced);
  void UpdateAdButtons(bool ready);
  void UpdateView(bool claimed, bool complete);
  void OnProgressChanged(const std::string& taskId);
  void PlayTaskUpdatedAnimation();
  void PlayPoints();

  Parts parts_;
  DailyEventRowServices services_;
  std::shared_ptr<DailyEventTask> task_;
  // Weak because the animation is a component outside the row and may be destroyed first.
  engine::WeakRef<EventPointsClaimingAnimation> pointsAnimation_;
  engine::Sequence replacement_;
  std::vector<engine::Subscription> subscriptions_;
};

// Creates the page's task rows from the settings' template.
class DailyEventTaskViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<DailyEventViewsSettings>>;
  DailyEventTaskViewFactory(std::shared_ptr<engine::TemplateStore> templates,
                            std::shared_ptr<DailyEventViewsSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}
  DailyEventTaskView& Create(engine::Transform& parent) const;
  // The row template's size.
  engine::Vector2 Size() const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
};

// The page's list of task rows: complete and unclaimed first, then unfinished, then claimed.
class DailyEventWindow final : public engine::Component {
 public:
  struct Parts {
    EventPointsClaimingAnimation* pointsAnimation = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    // The same 4 is written as the fallback in the window's configure function; change both
    // together.
    int maxTasksInViewVisible = 4;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DailyEventTaskViewFactory> factory, std::shared_ptr<engine::SignalBus> signalBus,
              std::shared_ptr<DailyEventProgressTracker> tracker) {
    factory_ = std::move(factory);
    signalBus_ = std::move(signalBus);
    tracker_ = std::move(tracker);
  }

  const std::vector<DailyEventTaskView*>& Rows() const { return rows_; }
  // A window without a scroll part counts as not scrollable; the null test has to come first.
  bool IsScrollable() const { return parts_.scroll != nullptr && parts_.scroll->Enabled(); }

 protected:
  void Start() override;
  // Destroys the subscription handles at this point and not later with the other members.
  void OnDestroy() override { subscriptions_.clear(); }

 private:
  void Build();
  void Rebuild();
  void Reorder();

  Parts parts_;
  std::shared_ptr<DailyEventTaskViewFactory> factory_;
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  // Plain pointers that own nothing, so a destroyed row must leave this list before it is next
  // read.
  std::vector<DailyEventTaskView*> rows_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
