/*
 * Signals drive a count-down kept in three flags: active_ marks an armed attempt, timerStarted_
 * one that is under way, and paused_ holds Advance back. Initialize listens for entering and
 * leaving challenge play, and SwitchTo then subscribes to the level and window signals. A level
 * start or restart arms the clock, the first selection lets it run, and Advance adds frame time
 * until maxTime_ is reached. TimeOut then blocks input and schedules CheckTimeOut, which offers
 * the revive unless the level is already finishing.
 */
#include "game/Challenges/Missions/LimitedTimeSystem.h"

#include "engine/loop/Time.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

// A signal the bus does not declare is skipped, and the remaining ones still subscribe.
template <class TSignal, class Handler>
void FollowIfDeclared(engine::SignalBus& bus, std::vector<engine::Subscription>& into, Handler&& handler) {
  if (bus.IsDeclared<TSignal>()) into.push_back(bus.Subscribe<TSignal>(std::forward<Handler>(handler)));
}

}  // namespace

void LimitedTimeSystem::Initialize() {
  // A second call would subscribe both switch handlers twice.
  if (initialised_) return;
  initialised_ = true;
  switches_.push_back(parts_.signalBus->Subscribe<SwitchToChallenges>([this] { SwitchTo(); }));
  switches_.push_back(parts_.signalBus->Subscribe<SwitchFromChallenges>([this] {
    playSubscriptions_.clear();
    Stop();
  }));
}

bool LimitedTimeSystem::IsTimeMission() const {
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  return challenge && challenge->Mission.Type == ChallengeType::LimitedTime;
}

void LimitedTimeSystem::SwitchTo() {
  // Cleared first, so entering challenge play twice in a row leaves one handler per signal.
  playSubscriptions_.clear();
  Stop();
  engine::SignalBus& bus = *parts_.signalBus;
  const auto pause = [this] { TryPauseTimer(); };
  // Needs both flags, so a resume before the first selection or after a time-out leaves the clock
  // held. Unlike TryPlayTimer it does not raise started_.
  const auto play = [this] {
    if (active_ && timerStarted_) paused_ = false;
  };
  const auto stop = [this] { Stop(); };
  FollowIfDeclared<LevelStarting>(bus, playSubscriptions_, [this] { OnLevelStarting(); });
  FollowIfDeclared<LevelRestarting>(bus, playSubscriptions_, [this] { OnLevelRestarting(); });
  FollowIfDeclared<BeforeMoveToLevel>(bus, playSubscriptions_, stop);
  FollowIfDeclared<LevelCompleting>(bus, playSubscriptions_, stop);
  // Going home leaves the level: a time-out still waiting on it offers nothing.
  FollowIfDeclared<SwitchingToHome>(bus, playSubscriptions_, stop);
  FollowIfDeclared<PauseGame>(bus, playSubscriptions_, pause);
  FollowIfDeclared<ResumeGame>(bus, playSubscriptions_, play);
  FollowIfDeclared<NoAdsOfferOpened>(bus, playSubscriptions_, pause);
  FollowIfDeclared<NoAdsOfferClosed>(bus, playSubscriptions_, play);
  FollowIfDeclared<RouletteWindowOpened>(bus, playSubscriptions_, pause);
  FollowIfDeclared<RouletteWindowClosed>(bus, playSubscriptions_, play);
}

void LimitedTimeSystem::Stop() {
  timerStarted_ = false;
  // Dropped before the mission is checked, so a pending revive offer is cancelled whatever the
  // current challenge is.
  timeOut_.Cancel();
  if (!IsTimeMission()) return;
  // Must read active_ before it is cleared below.
  if (active_) paused_ = true;
  firstSelection_.Reset();
  active_ = false;
}

// Leaves paused_ to the callers. The count is zeroed before ticked_ is raised, so a listener
// reading TimeLeft gets the full limit.
void LimitedTimeSystem::Arm() {
  timeCount_ = 0;
  extraTimeUses_ = 0;
  maxTime_ = timeLimit_;
  active_ = true;
  timerStarted_ = false;
  ticked_.Invoke();
}

void LimitedTimeSystem::OnLevelStarting() {
  timerStarted_ = false;
  timeOut_.Cancel();
  if (!IsTimeMission()) return;
  // Read at a level start; a restart arms again with the value kept here.
  timeLimit_ = static_cast<float>(parts_.challenges->CurrentChallengeConfig()->Mission.Limit);
  Arm();
  HookFirstSelection();
}

void LimitedTimeSystem::OnLevelRestarting() {
  timerStarted_ = false;
  // The time-out of the attempt that is left behind offers nothing over the new one.
  timeOut_.Cancel();
  if (!IsTimeMission()) return;
  HookFirstSelection();
  Arm();
  // A restart in mid-run finds paused_ false, and the new attempt would otherwise count before its
  // first selection.
  if (active_) paused_ = true;
}

void LimitedTimeSystem::HookFirstSelection() {
  firstSelection_.Reset();
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  firstSelection_ = parts_.level->OnSelection(challenge->Mode, [this] { OnFirstSelection(); });
}

void LimitedTimeSystem::OnFirstSelection() {
  // Later selections must not get here, since they would clear paused_ under an open window.
  firstSelection_.Reset();
  paused_ = false;
  started_.Invoke();
  timerStarted_ = true;
}

void LimitedTimeSystem::Tick() { Advance(engine::Time::DeltaTime()); }

void LimitedTimeSystem::Advance(float seconds) {
  if (paused_) return;
  timeCount_ += seconds;
  if (timeCount_ >= maxTime_) {
    TimeOut();
    // Holds the count; otherwise the next frame would pass the limit again and repeat the
    // time-out.
    if (active_) paused_ = true;
    return;
  }
  ticked_.Invoke();
}

void LimitedTimeSystem::TimeOut() {
  reachedMaxTime_.Invoke();
  // With this flag down, resume signals and TryPlayTimer cannot set a timed-out clock running.
  timerStarted_ = false;
  parts_.signalBus->Fire(BlockInput{});
  timeOut_.Schedule(TimeOutSeconds, [this] { CheckTimeOut(); });
}

void LimitedTimeSystem::CheckTimeOut() {
  const auto status = parts_.status->CurrentStatus();
  if (status->IsPreFinalState() || status->IsFinalState()) return;
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  if (challenge && challenge->Mode == GameMode::Sort && parts_.level->AllBottlesPrecompleted()) return;
  // A shapes level has no bottles to ask; the one completeness test it has is the moves check's.
  if (challenge && challenge->Mode == GameMode::Mordane && parts_.level->ShapesLevelCompleting()) return;
  timerStarted_ = false;
  parts_.signalBus->Fire<OfferRevive>();
}

void LimitedTimeSystem::TryPauseTimer() {
  if (active_ && timerStarted_) paused_ = true;
}

void LimitedTimeSystem::TryPlayTimer() {
  if (!active_ || !timerStarted_) return;
  paused_ = false;
  started_.Invoke();
}

// A sort challenge gives SortAdditionalTimeChal, a Mordane time attack MordaneAdditionalTimeTiAt.
std::string LimitedTimeSystem::AdPlacement() const {
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  const std::string mode = challenge && challenge->Mode == GameMode::Mordane ? "Mordane" : "Sort";
  return mode + Placement + (challenge && challenge->IsTimeAttack ? "TiAt" : "Chal");
}

engine::Task<bool> LimitedTimeSystem::WatchAdToGiveAdditionalTime(std::int32_t seconds) {
  Corvath::Ads::IAdvertiser* advertiser = parts_.advertiser.Get();
  if (advertiser == nullptr) co_return false;
  const Corvath::Ads::ShownAdResult shown = co_await advertiser->ShowRewardedAd(AdPlacement());
  if (shown.AdResult != Corvath::Ads::AdResult::Watched) co_return false;
  timerStarted_ = true;
  paused_ = false;
  // The limit stays and the used time shrinks: 60 s used with 15 granted runs on from 45.
  timeCount_ -= static_cast<float>(seconds);
  started_.Invoke();
  parts_.signalBus->Fire<ReviveUsed>();
  co_return true;
}

}  // namespace Game
