/*
 * Holds the daily-task display for the end of a level: rows that each present one task, a factory
 * that makes them, and a block that arranges them. Services and tasks are held by shared pointers
 * and arrive through Inject or Init, while scene objects arrive through Parts as raw pointers that
 * nothing here owns. A claim travels from a row to whoever registered its handler, with the row
 * itself as the argument. The block keeps the rows it shows and one task in reserve, and both
 * components hold tween handles for animations that run over time.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/templates/TemplateStore.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventLoader.h"
#include "game/InGameEvents/DailyEvent/DailyEventProgressTracker.h"
#include "game/InGameEvents/DailyEvent/LevelCompletedDailyTasksInfoProvider.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventClaims.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventViewsSettings.h"

namespace Game {

// One task after a level: its bar counts up; the newly completed one can be claimed, sending its stars off
// the screen.
class LevelCompletedDailyTaskView final : public engine::Component {
 public:
  struct Parts {
    float startPosDispersionHor = 0;
    float startPosDispersionVert = 0;
    int starsCount = 1;
    float maxStarScale = 1;
    float scalingDuration = 0.2f;
    // OutBack runs past its end value and then settles back, so a scale driven by it is briefly
    // larger than its target.
    engine::Ease scaleInEase = engine::Ease::OutBack;
    engine::Ease starMoveEase = engine::Ease::InQuad;
    float starMoveDuration = 0.5f;
    engine::Transform* starsContainer = nullptr;
    engine::Transform* starsTarget = nullptr;
    float minInterval = 0;
    float maxInterval = 0.2f;
    engine::Button* claimButton = nullptr;
    engine::Image* claimEnabledBackground = nullptr;
    engine::Image* claimDisabledBackground = nullptr;
    float claimButtonFadeInDuration = 0.2f;
    engine::Image* activeTaskImage = nullptr;
    engine::Image* completedTaskImage = nullptr;
    float bgFadeDuration = 0.2f;
    engine::Text* description = nullptr;
    engine::Image* progressBar = nullptr;
    engine::Image* checkmark = nullptr;
    engine::Text* progressText = nullptr;
    float progressAnimDuration = 0.5f;
  };
  // At least one star: the last star's flight raises Claimed.
  void SetParts(const Parts& parts);
  void Inject(std::shared_ptr<DailyEventViewsSettings> settings, std::shared_ptr<engine::TemplateStore> templates,
              std::shared_ptr<DailyEventClaims> claims) {
    settings_ = std::move(settings);
    templates_ = std::move(templates);
    claims_ = std::move(claims);
  }

  void Init(std::shared_ptr<DailyEventTask> task, int viewIndex);
  void AnimateProgress();
  // The claim button.
  void ClaimReward();

  const std::shared_ptr<DailyEventTask>& Task() const { return task_; }
  int ViewIndex() const { return viewIndex_; }
  const Parts& ViewParts() const { return parts_; }
  // There is room for one handler, so a second call replaces the first. The row is passed in so
  // that the same handler can serve several rows.
  void OnClaimed(std::function<void(LevelCompletedDailyTaskView&)> handler) { claimed_ = std::move(handler); }

 protected:
  // A sequence still running after the row is gone could go on touching its parts, so it is
  // stopped here.
  void OnDestroy() override { progress_.Kill(); }

 private:
  void ShowCompleted();
  void StartStars();

  Parts parts_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<DailyEventClaims> claims_;
  // Shared, not copied: changes made to the task elsewhere are visible through the row. Null in a
  // new row, so Task() may return null before Init.
  std::shared_ptr<DailyEventTask> task_;
  int viewIndex_ = 0;
  // Empty until OnClaimed is called; invoking an empty std::function throws, so it has to be
  // tested first.
  std::function<void(LevelCompletedDailyTaskView&)> claimed_;
  engine::Sequence progress_;
};

// Creates the rows after a level from the settings' template.
class LevelCompletedDailyTaskViewFactory {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::TemplateStore>, std::shared_ptr<DailyEventViewsSettings>>;
  // The parameter types repeat the Inject alias in the same order, so a change to one needs the
  // same change to the other.
  LevelCompletedDailyTaskViewFactory(std::shared_ptr<engine::TemplateStore> templates,
                                     std::shared_ptr<DailyEventViewsSettings> settings)
      : templates_(std::move(templates)), settings_(std::move(settings)) {}
  LevelCompletedDailyTaskView& Create(engine::Transform& parent) const;

 private:
  std::shared_ptr<engine::TemplateStore> templates_;
  std::shared_ptr<DailyEventViewsSettings> settings_;
};

// The block of daily tasks on a won level's window: the task just completed and the unfinished ones closest
// to done; a claimed row shrinks away and the next unfinished task takes its place.
class LevelCompletedDailyTasksViews final : public engine::Component {
 public:
  // Below this the block waits for its host to fade it in.
  static constexpr float kWaitForHost = -999;

  struct Parts {
    int viewsCount = 3;
    engine::Transform* rowsContainer = nullptr;
    engine::GameObject* noTasksContainer = nullptr;
    // The default of -1000 lies below kWaitForHost (-999), so a block whose delay was not set
    // waits for the host; a delay of 0 is above the limit and does not.
    float fadeInAnimDelay = -1000;
    engine::CanvasGroup* group = nullptr;
    float fadeInDuration = 0.3f;
    float taskViewScaleDuration = 0.25f;
    engine::Ease taskViewScaleInEase = engine::Ease::InBack;
    engine::Ease taskViewScaleOutEase = engine::Ease::OutBack;
  };
  // Replaces the whole struct, so a field the caller leaves out returns to its default instead of
  // keeping its earlier value.
  void SetParts(const Parts& parts) { parts_ = parts; }
  void Inject(std::shared_ptr<DailyEventProgressTracker> tracker,
              std::shared_ptr<LevelCompletedDailyTaskViewFactory> factory, std::shared_ptr<DailyEventLoader> loader,
              std::shared_ptr<LevelCompletedDailyTasksInfoProvider> shown) {
    tracker_ = std::move(tracker);
    factory_ = std::move(factory);
    loader_ = std::move(loader);
    shown_ = std::move(shown);
  }

  void FadeIn();

  // A reference to the live list: adding or removing rows can invalidate iterators into it, so
  // copy it before a loop that may claim rows.
  const std::vector<LevelCompletedDailyTaskView*>& Rows() const { return rows_; }
  const std::shared_ptr<DailyEventTask>& NextTask() const { return next_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateRows();
  std::vector<std::shared_ptr<DailyEventTask>> ChooseTasks(std::size_t count);
  LevelCompletedDailyTaskView& CreateRow(const std::shared_ptr<DailyEventTask>& task, int viewIndex);
  void OnRowClaimed(LevelCompletedDailyTaskView& row);
  void SetGroup(float alpha, bool interactive);

  Parts parts_;
  std::shared_ptr<DailyEventProgressTracker> tracker_;
  std::shared_ptr<LevelCompletedDailyTaskViewFactory> factory_;
  std::shared_ptr<DailyEventLoader> loader_;
  std::shared_ptr<LevelCompletedDailyTasksInfoProvider> shown_;
  // Pointers without ownership: a destroyed row has to leave this list, or Rows() would hand out a
  // dangling pointer.
  std::vector<LevelCompletedDailyTaskView*> rows_;
  std::shared_ptr<DailyEventTask> next_;
  engine::Tween delayed_;
  engine::Tween fade_;
};

}  // namespace Game
