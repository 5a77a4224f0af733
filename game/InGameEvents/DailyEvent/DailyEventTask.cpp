/*
 * Holds what the task kinds share: reading parameters, filling the description, and moving
 * progress to completion. Progress lives in the save component and not in the task, so it is
 * written there before a signal is fired, and listeners that look it up see the new value.
 * Completion comes either by playing, through AddProgress, or at once, through Complete.
 */
#include "game/InGameEvents/DailyEvent/DailyEventTask.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Text.h"
#include "game/InGameEvents/DailyEvent/DailyEventState.h"

namespace Game {
namespace {

std::vector<std::string> SplitParams(const std::string& text) {
  std::vector<std::string> params;
  // Blank text means no parameters; without this check the loop would return one empty parameter.
  if (engine::Trim(text).empty()) return params;
  std::string_view rest = text;
  while (true) {
    const auto comma = rest.find(',');
    // Empty parts are kept so that positions hold: "5,,Red" gives "5", "" and "Red".
    params.emplace_back(engine::Trim(rest.substr(0, comma)));
    if (comma == std::string_view::npos) return params;
    rest = rest.substr(comma + 1);
  }
}

}  // namespace

std::string FormatTaskDescription(const std::string& format, const std::vector<std::string>& params) {
  std::string text = format;
  for (std::size_t i = 0; i < params.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so a parameter that contains its own placeholder
    // cannot loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + params[i].size())) {
      text.replace(at, placeholder.size(), params[i]);
    }
  }
  return text;
}

// params_ is read from config_ and description_ from params_, so the members must stay declared in
// that order.
DailyEventTask::DailyEventTask(std::shared_ptr<DailyTaskServicesProvider> services, DailyEventTaskConfig config,
                               const DailyEventTaskTypeConfig& type)
    : services_(std::move(services)),
      config_(std::move(config)),
      params_(SplitParams(config_.Params)),
      description_(FormatTaskDescription(type.Description, params_)) {}

const DailyEventTaskSave* DailyEventTask::EventTaskSave() const {
  return services_->DailyEventSaveableComponent->GetTaskSaveById(config_.Id);
}

float DailyEventTask::OverallProgressPercentage() const {
  // Also keeps the division below from a zero maximum.
  if (config_.MaxProgress <= 0) return 1;
  const DailyEventTaskSave* save = EventTaskSave();
  return save ? save->ProgressCount / config_.MaxProgress : 0;
}

void DailyEventTask::AddProgress(float delta) {
  const DailyEventTaskSave* save = EventTaskSave();
  // With a maximum of 10, progress 8 and a delta of 5 store 10. The inner max keeps the upper
  // bound from falling below 0, which std::clamp requires.
  const float progress = std::clamp((save ? save->ProgressCount : 0) + delta, 0.0f, std::max(config_.MaxProgress, 0.0f));
  services_->DailyEventSaveableComponent->SetTaskProgress(config_.Id, progress);
  Signals().Fire(DailyEventTaskProgressChanged{config_.Id});
  if (IsPassed()) {
    // Ends the listening before completion is announced, so later triggers do not complete the
    // task again.
    StopTask();
    Completed(TaskCompletionMethod::CompletedByPlaying);
  }
  LastUpdateDateTime = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void DailyEventTask::Complete(bool usedRewardAds) {
  services_->DailyEventSaveableComponent->SetTaskProgress(config_.Id, config_.MaxProgress);
  Signals().Fire(DailyEventTaskProgressChanged{config_.Id});
  Completed(usedRewardAds ? TaskCompletionMethod::CompletedWithRewardAd : TaskCompletionMethod::CompletedByPlaying);
  StopTask();
  LastUpdateDateTime = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void DailyEventTask::Completed(TaskCompletionMethod method) {
  const auto current = CurrentDailyEvent(*services_->InGameEvents);
  Signals().Fire(DailyEventAnalyticsSignals::DailyTaskCompleted{
      config_.Id, current ? current->Id() : std::string(), method,
      static_cast<float>(services_->DailyEventTimer->SecondsFromStart())});
}

}  // namespace Game
