/*
 * Runs the block of daily tasks shown after a level. Start leads to FadeIn, at once, after a delay
 * or when the host calls it; that picks tasks, builds a row for each and then runs up their
 * progress. A passed task's row enables its claim button, and a claim sends stars flying, the last
 * of which reports back so that the block swaps the row for the waiting task. Tween callbacks hold
 * weak references, since a row or the block may be gone when they run.
 */
#include "game/InGameEvents/Views/DailyEvent/LevelCompletedDailyTasksViews.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/objects/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "engine/ui/Screen.h"
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"
#include "game/InGameEvents/Views/DailyEvent/DailyEventProgressViews.h"

namespace Game {
namespace {

// Cuts fractions off, so 2.5 of 5 reads 2/5 and a task never looks complete too early.
std::string CountedProgress(float value, float max) {
  return std::to_string(static_cast<std::int64_t>(value)) + "/" + std::to_string(static_cast<std::int64_t>(max));
}

// A task without a record has no progress yet.
float RecordedProgress(const DailyEventTask& task) {
  const DailyEventTaskSave* record = task.EventTaskSave();
  return record != nullptr ? record->ProgressCount : 0;
}

bool IsClaimed(const DailyEventTask& task) {
  const DailyEventTaskSave* record = task.EventTaskSave();
  return record != nullptr && record->IsRewardClaimed;
}

// Changes the alpha alone and keeps the colour; a part that is not set is skipped.
void SetAlpha(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color color = image->GetColor();
  color.a = alpha;
  image->SetColor(color);
}

// Joined fades run side by side within the sequence.
void FadeTo(engine::Sequence& sequence, engine::Image* image, float alpha, float duration) {
  if (image != nullptr) sequence.Join(engine::UiTweens::Fade(*image, alpha, duration));
}

}  // namespace

void LevelCompletedDailyTaskView::SetParts(const Parts& parts) {
  parts_ = parts;
  // The last star's flight is what reports the claim. With no stars the row would never be taken
  // away, so there is at least one.
  parts_.starsCount = std::max(1, parts_.starsCount);
  FillFromTheLeft(parts_.progressBar);
}

// Has to come before AnimateProgress or ClaimReward, which use the task without a check. It puts
// the row in its empty, unfinished look even for a passed task, as the animation then leads from
// there to the real state.
void LevelCompletedDailyTaskView::Init(std::shared_ptr<DailyEventTask> task, int viewIndex) {
  task_ = std::move(task);
  viewIndex_ = viewIndex;
  if (parts_.claimButton != nullptr) parts_.claimButton->SetInteractable(false);
  SetAlpha(parts_.completedTaskImage, 0);
  SetAlpha(parts_.checkmark, 0);
  SetAlpha(parts_.claimEnabledBackground, 0);
  if (parts_.description != nullptr) parts_.description->SetText(task_->Description());
  if (parts_.progressBar != nullptr) parts_.progressBar->SetFillAmount(0);
  if (parts_.progressText != nullptr) parts_.progressText->SetText(CountedProgress(0, task_->TaskConfig().MaxProgress));
}

void LevelCompletedDailyTaskView::AnimateProgress() {
  // A second call must not leave two animations driving the same bar and text.
  progress_.Kill();
  const engine::WeakRef<LevelCompletedDailyTaskView> self = engine::MakeWeak(this);
  const float max = task_->TaskConfig().MaxProgress;
  progress_ = engine::Tweens::NewSequence();
  if (parts_.progressBar != nullptr) {
    progress_.Join(engine::UiTweens::FillAmount(*parts_.progressBar, task_->OverallProgressPercentage(),
                                                parts_.progressAnimDuration));
  }
  // Joined to the bar with the same duration, so text and fill move together: for 2.5 of 5 the
  // text steps through 0/5, 1/5 and 2/5.
  progress_.Join(engine::Tweens::Value(0.0f, RecordedProgress(*task_), parts_.progressAnimDuration, [self, max](float value) {
    if (self && self->parts_.progressText != nullptr) self->parts_.progressText->SetText(CountedProgress(value, max));
  }));
  // Runs after the progress has ended, so the completed look never appears before the bar has
  // filled.
  progress_.AppendCallback([self] {
    if (self && self->task_->IsPassed()) self->ShowCompleted();
  });
  progress_.SetTarget(*this);
}

// The row's look and the button fade in separate sequences with their own durations. The button
// becomes pressable only at the end of its own fade.
void LevelCompletedDailyTaskView::ShowCompleted() {
  engine::Sequence looks = engine::Tweens::NewSequence();
  FadeTo(looks, parts_.activeTaskImage, 0, parts_.bgFadeDuration);
  FadeTo(looks, parts_.completedTaskImage, 1, parts_.bgFadeDuration);
  FadeTo(looks, parts_.checkmark, 1, parts_.bgFadeDuration);
  looks.SetTarget(*this);
  engine::Sequence button = engine::Tweens::NewSequence();
  FadeTo(button, parts_.claimDisabledBackground, 0, parts_.claimButtonFadeInDuration);
  FadeTo(button, parts_.claimEnabledBackground, 1, parts_.claimButtonFadeInDuration);
  button.AppendCallback([self = engine::MakeWeak(this)] {
    if (self && self->parts_.claimButton != nullptr) self->parts_.claimButton->SetInteractable(true);
  });
  button.SetTarget(*this);
}

// Expects a passed task; the button is enabled only by ShowCompleted. It is switched off again
// before the claim goes out, so a second press cannot claim twice. The row itself stays until the
// last star reports.
void LevelCompletedDailyTaskView::ClaimReward() {
  StartStars();
  if (parts_.claimButton != nullptr) parts_.claimButton->SetInteractable(false);
  claims_->ClaimTask(*task_, TaskClaimMethod::ClaimedByTaskCompletingLevelCompletedWindow);
}

void LevelCompletedDailyTaskView::StartStars() {
  engine::Vector3 target = parts_.starsTarget != nullptr ? parts_.starsTarget->Position() : GetTransform().Position();
  const float width = static_cast<float>(engine::Screen::Width());
  // Either way the target lies beside the screen: with a width of 1080 the first row's stars fly
  // to -1080, those of the others to 2160. Height and depth are kept.
  target.x = viewIndex_ == 0 ? -width : 2 * width;
  if (parts_.starsTarget != nullptr) parts_.starsTarget->SetPosition(target);
  engine::Transform* container = parts_.starsContainer != nullptr ? parts_.starsContainer : &GetTransform();
  engine::Random& random = engine::Random::Effects();
  const engine::WeakRef<LevelCompletedDailyTaskView> self = engine::MakeWeak(this);
  for (int i = 0; i < parts_.starsCount; ++i) {
    engine::Transform& star = templates_->Instantiate(settings_->DailyEventPointView, container).GetTransform();
    engine::Vector3 at = star.LocalPosition();
    at.x += random.Range(-parts_.startPosDispersionHor, parts_.startPosDispersionHor);
    at.y += random.Range(-parts_.startPosDispersionVert, parts_.startPosDispersionVert);
    star.SetLocalPosition(at);
    // Starts invisible, so the star does not show while it waits for its random interval.
    star.SetLocalScale({0, 0, 0});
    engine::Sequence flight =
        engine::Tweens::NewSequence()
            .AppendInterval(random.Range(parts_.minInterval, parts_.maxInterval))
            .Append(engine::TransformTweens::Scale(star, parts_.maxStarScale, parts_.scalingDuration).SetEase(parts_.scaleInEase))
            .Append(engine::TransformTweens::Move(star, target, parts_.starMoveDuration).SetEase(parts_.starMoveEase));
    // The star made last reports the claim. That goes by index and not by landing order, as the
    // random intervals differ.
    if (i + 1 == parts_.starsCount) {
      flight.AppendCallback([self] {
        if (self && self->claimed_) self->claimed_(*self.Get());
      });
    }
    flight.SetTarget(star);
  }
}

// Returns a reference, so a template without the view throws an error with the template's name
// instead of handing back null.
LevelCompletedDailyTaskView& LevelCompletedDailyTaskViewFactory::Create(engine::Transform& parent) const {
  engine::GameObject& object = templates_->Instantiate(settings_->LevelCompletedDailyTaskViewTemplate, &parent);
  auto* view = object.GetComponent<LevelCompletedDailyTaskView>();
  if (view == nullptr) {
    throw std::runtime_error(settings_->LevelCompletedDailyTaskViewTemplate + " holds no LevelCompletedDailyTaskView");
  }
  return *view;
}

void LevelCompletedDailyTasksViews::Start() {
  if (!loader_->CurrentEvent()) {
    GetGameObject().SetActive(false);
    return;
  }
  // Invisible and closed to input until the fade has ended.
  SetGroup(0, false);
  // A positive delay is waited out, a value from kWaitForHost up to 0 fades in now, and anything
  // lower leaves the call to the host.
  if (parts_.fadeInAnimDelay > 0) {
    delayed_ = engine::Tweens::DelayedCall(
        parts_.fadeInAnimDelay,
        [self = engine::MakeWeak(this)] {
          if (self) self->FadeIn();
        },
        true);
  } else if (parts_.fadeInAnimDelay >= kWaitForHost) {
    FadeIn();
  }
}

void LevelCompletedDailyTasksViews::OnDestroy() {
  delayed_.Kill();
  fade_.Kill();
}

void LevelCompletedDailyTasksViews::SetGroup(float alpha, bool interactive) {
  if (parts_.group == nullptr) return;
  parts_.group->SetAlpha(alpha);
  parts_.group->SetInteractable(interactive);
  parts_.group->SetBlocksRaycasts(interactive);
}

// The rows exist as soon as this returns, but their progress runs only once the group is fully
// visible. A repeated call rebuilds them.
void LevelCompletedDailyTasksViews::FadeIn() {
  CreateRows();
  const auto done = [self = engine::MakeWeak(this)] {
    if (!self) return;
    self->SetGroup(1, true);
    for (LevelCompletedDailyTaskView* row : self->rows_) row->AnimateProgress();
  };
  // Without a group there is nothing to fade, so the end state is applied directly.
  if (parts_.group == nullptr) {
    done();
    return;
  }
  fade_.Kill();
  fade_ = engine::UiTweens::Fade(*parts_.group, 1, parts_.fadeInDuration).OnComplete(done);
}

void LevelCompletedDailyTasksViews::CreateRows() {
  for (LevelCompletedDailyTaskView* row : rows_) engine::Destroy(row->GetGameObject());
  rows_.clear();
  next_.reset();
  const auto& tasks = tracker_->DailyEventTasks();
  // A negative count is raised to 0 before the cast; as an unsigned number it would turn huge and
  // let through every task.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(0, parts_.viewsCount)), tasks.size());
  const bool anyUnfinished =
      std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return !task->IsPassed(); });
  // Once all tasks are passed the block shows its empty state, even if one was completed just now.
  const bool show = count > 0 && anyUnfinished;
  if (parts_.noTasksContainer != nullptr) parts_.noTasksContainer->SetActive(!show);
  if (!show) return;
  std::vector<std::shared_ptr<DailyEventTask>> chosen = ChooseTasks(count);
  std::stable_partition(chosen.begin(), chosen.end(), [](const auto& task) { return task->IsPassed(); });
  for (std::size_t i = 0; i < chosen.size(); ++i) rows_.push_back(&CreateRow(chosen[i], static_cast<int>(i)));
}

// Needs a count of at least 1, which CreateRows ensures; at 0 the decrement would wrap around.
// Besides the rows' tasks it sets next_ and notes the completed task as shown. With count 3, a
// passed, b at 80 %, c and d at 50 % and e at 10 %, it returns a, b, c and keeps d as next.
std::vector<std::shared_ptr<DailyEventTask>> LevelCompletedDailyTasksViews::ChooseTasks(std::size_t count) {
  std::vector<std::shared_ptr<DailyEventTask>> chosen;
  std::vector<std::shared_ptr<DailyEventTask>> completed;
  std::vector<std::shared_ptr<DailyEventTask>> unfinished;
  auto& shown = shown_->ShownCompletedTasks;
  for (const auto& task : tracker_->DailyEventTasks()) {
    if (!task->IsPassed()) {
      // Shown tasks are compared by pointer and not by id, so a newly made task object with the
      // same id counts as not shown.
      unfinished.push_back(task);
    } else if (!IsClaimed(*task) && std::find(shown.begin(), shown.end(), task) == shown.end()) {
      completed.push_back(task);
    }
  }
  std::stable_sort(completed.begin(), completed.end(),
                   [](const auto& a, const auto& b) { return a->LastUpdateDateTime < b->LastUpdateDateTime; });
  // Only the most recently updated one gets a row. Older ones are not noted as shown, so a later
  // block can still bring them.
  if (!completed.empty()) {
    shown.push_back(completed.back());
    chosen.push_back(completed.back());
    --count;
  }
  // The closest to completion come first, and equal progress falls back to the task's index.
  std::stable_sort(unfinished.begin(), unfinished.end(), [](const auto& a, const auto& b) {
    if (a->OverallProgressPercentage() != b->OverallProgressPercentage()) {
      return a->OverallProgressPercentage() > b->OverallProgressPercentage();
    }
    return a->TaskIndex < b->TaskIndex;
  });
  const std::size_t taken = std::min(count, unfinished.size());
  chosen.insert(chosen.end(), unfinished.begin(), unfinished.begin() + static_cast<std::ptrdiff_t>(taken));
  if (taken < unfinished.size()) next_ = unfinished[taken];
  return chosen;
}

LevelCompletedDailyTaskView& LevelCompletedDailyTasksViews::CreateRow(const std::shared_ptr<DailyEventTask>& task,
                                                                     int viewIndex) {
  engine::Transform* container = parts_.rowsContainer != nullptr ? parts_.rowsContainer : &GetTransform();
  LevelCompletedDailyTaskView& row = factory_->Create(*container);
  row.Init(task, viewIndex);
  row.OnClaimed([self = engine::MakeWeak(this)](LevelCompletedDailyTaskView& claimed) {
    if (self) self->OnRowClaimed(claimed);
  });
  return row;
}

void LevelCompletedDailyTasksViews::OnRowClaimed(LevelCompletedDailyTaskView& row) {
  // Read now, because the row is already destroyed when the new one needs its place.
  const int viewIndex = row.ViewIndex();
  const int sibling = row.GetTransform().GetSiblingIndex();
  // Dropped before the row is destroyed, so that rows_ never holds a dead pointer for CreateRows
  // to use.
  std::erase(rows_, &row);
  if (!next_) {
    const auto& tasks = tracker_->DailyEventTasks();
    const bool allComplete = std::all_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->IsPassed(); });
    if (allComplete && parts_.noTasksContainer != nullptr) parts_.noTasksContainer->SetActive(true);
  }
  const engine::WeakRef<LevelCompletedDailyTasksViews> self = engine::MakeWeak(this);
  engine::TransformTweens::Scale(row.GetTransform(), 0.0f, parts_.taskViewScaleDuration)
      .SetEase(parts_.taskViewScaleInEase)
      .OnComplete([self, weakRow = engine::MakeWeak(&row), viewIndex, sibling] {
        if (weakRow) engine::Destroy(weakRow->GetGameObject());
        if (!self) return;
        // There is one waiting task, so the first claim to get here uses it up and a later one
        // just leaves its row out.
        if (self->next_) {
          LevelCompletedDailyTaskView& next = self->CreateRow(self->next_, viewIndex);
          self->next_.reset();
          // A new row does not start in the old one's place, so it is moved there. In rows_ it
          // goes to the end: claiming a from a, b, c gives b, c, d, with d standing first.
          next.GetTransform().SetSiblingIndex(sibling);
          next.GetTransform().SetLocalScale({0, 0, 0});
          self->rows_.push_back(&next);
          engine::TransformTweens::Scale(next.GetTransform(), 1.0f, self->parts_.taskViewScaleDuration)
              .SetEase(self->parts_.taskViewScaleOutEase)
              .OnComplete([weakNext = engine::MakeWeak(&next)] {
                if (weakNext) weakNext->AnimateProgress();
              });
        }
      });
}

}  // namespace Game
