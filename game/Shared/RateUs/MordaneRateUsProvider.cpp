/*
 * Decides whether the rate-us window may appear, opens it and waits for the player's answer.
 * CanBeShown() combines the config limits, the session and level thresholds and a look at the open
 * windows; ShowWindow() creates the window and suspends until one of four outcome signals reaches
 * CompleteTask(). The level threshold counts from a baseline, which the first home start sets and
 * a show without a sessions gap moves forward. The command at the end asks the provider after a
 * short delay.
 */
#include "game/Shared/RateUs/MordaneRateUsProvider.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/AsyncTools/AsyncTools.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "game/Shared/RateUs/MordaneRateUsWindow.h"
#include "game/Shared/RateUs/RateUsBlockingWindow.h"
#include "game/Shared/SaturatedInt.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/TutorialsSystem/TutorialView.h"

namespace Game {

void MordaneRateUsProvider::Initialize() {
  RateUsProvider::Initialize();
  // The first home start only.
  initializeHome_ = signalBus_->Subscribe<Flow::InitializeHome>([this] {
    appStartOverallPassedLevelsCount_ = GetOverallPassedLevelsCount();
    initializeHome_ = {};
  });
}

std::int32_t MordaneRateUsProvider::GetOverallPassedLevelsCount() const {
  const std::int32_t sort = levels_->CurrentSortLevelNumber().Get();
  const std::int32_t shapes = levels_->CurrentMordaneLevelNumber().Get();
  const std::int32_t timeAttack = timeAttack_->CurrentLevel();
  // Widening the first operand makes the whole sum 64-bit, so large counters clamp rather than
  // overflow. Counters at 5, 3 and 2 give 7, and all three at 1 give 0.
  const std::int32_t result = SaturatedInt32(std::int64_t{sort} + shapes + timeAttack - 3);
  engine::Log::Info("[Rate us] currSort=" + std::to_string(sort) + ", currShapes=" + std::to_string(shapes) +
                    ", currTimeAttack=" + std::to_string(timeAttack) + ", res=" + std::to_string(result));
  return result;
}

bool MordaneRateUsProvider::CanBeShown() const {
  const RateUsConfig& config = configs_->RateUsConfig;
  if (!config.isEnabled || !RateUsProvider::CanBeShown()) return false;
  // ShowCounter counts the shows so far: maxShowNumber N allows N + 1 shows.
  if (config.maxShowNumber >= 0 && showCounter_ - 1 >= config.maxShowNumber) return false;
  return AreThresholdsPassed() && !IsBlockingWindowOpen();
}

bool MordaneRateUsProvider::AreThresholdsPassed() const {
  const RateUsConfig& config = configs_->RateUsConfig;
  const std::int32_t levels = SaturatedAdd(GetOverallPassedLevelsCount(), -std::int64_t{appStartOverallPassedLevelsCount_});
  const std::int32_t sessions = statistics_->SessionsCount();
  const bool firstShow = lastShowSession_ == 0;
  const ShowSettings& settings = firstShow ? config.firstShowSettings : config.defaultShowSettings;
  std::int32_t minSession = settings.sessionsGap;
  // After a show in session 5, a gap of 3 asks for session 8; a gap of 0 drops the session limit
  // and leaves the levels to decide. For the first show the gap is itself the lowest session
  // number.
  if (!firstShow) minSession = settings.sessionsGap != 0 ? lastShowSession_ + settings.sessionsGap : 0;
  const std::int32_t minLevels = settings.minPassedLevelsInSession;
  engine::Log::Info(
      std::string(firstShow ? "[Rate us] first show" : "[Rate us] not first show") +
      " minLevelsCount=" + std::to_string(minLevels) + ", minsessionNumber=" + std::to_string(minSession) +
      ", currntSessionNumber=" + std::to_string(sessions) + ", currentLevelsCount=" + std::to_string(levels));
  return sessions >= minSession && levels >= minLevels;
}

bool MordaneRateUsProvider::IsBlockingWindowOpen() const {
  for (Corvath::Ui::Window* window : uiBuilder_->CurrentWindows()) {
    if (dynamic_cast<TutorialView*>(window) != nullptr) return true;
    // RateUsBlockingWindow does not derive from Window, so this cast goes sideways to another base
    // of the same object.
    if (dynamic_cast<RateUsBlockingWindow*>(window) != nullptr) return true;
  }
  return false;
}

void MordaneRateUsProvider::SaveShowPlayerSession() {
  lastShowSession_ = statistics_->SessionsCount();
  ScheduleSave();
}

engine::Task<bool> MordaneRateUsProvider::ShowWindow() {
  rateUsTask_ = engine::TaskCompletionSource<bool>();
  engine::Task<bool> answer = rateUsTask_.Task();
  uiBuilder_->CreateWindow<MordaneRateUsWindow>(Corvath::Ui::UiRootType::Local);
  outcome_.clear();
  // The low-rating press is not listened for: that path ends later, with the feedback cancelled or
  // submitted.
  outcome_.push_back(signalBus_->Subscribe<RateUsWindowClosed>([this] { CompleteTask(); }));
  outcome_.push_back(signalBus_->Subscribe<RateUsWindowHighRatingPressed>([this] { CompleteTask(); }));
  outcome_.push_back(signalBus_->Subscribe<RateUsFeedbackCancelled>([this] { CompleteTask(); }));
  outcome_.push_back(signalBus_->Subscribe<RateUsFeedbackSubmitted>([this] { CompleteTask(); }));
  // With no sessions gap a further show in this session needs the minimum levels again.
  if (configs_->RateUsConfig.defaultShowSettings.sessionsGap == 0)
    appStartOverallPassedLevelsCount_ = GetOverallPassedLevelsCount();
  co_return co_await answer;
}

// Every outcome gives true, so the result says that the player answered, not how. The
// subscriptions go first, so a later signal cannot answer the same request again.
void MordaneRateUsProvider::CompleteTask() {
  outcome_.clear();
  rateUsTask_.TrySetResult(true);
}

namespace {

// The provider is taken by value, so the coroutine keeps it alive through the delay even if the
// command is gone.
engine::Task<void> AskAfterDelay(std::shared_ptr<VelloricGames::PlatformSpecific::IRateUsProvider> provider) {
  co_await Corvath::Utils::AsyncTools::GetAwaiter(TryShowRateUsWindowCommand::DelaySeconds);
  co_await provider->TryShow();
}

}  // namespace

void TryShowRateUsWindowCommand::Perform() { AskAfterDelay(provider_); }

}  // namespace Game
