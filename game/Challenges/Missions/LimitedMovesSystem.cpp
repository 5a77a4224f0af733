/*
 * Keeps a move count and a limit and turns level signals into starting, counting and stopping. A
 * moves challenge is armed at LevelStarting, a plain sort level at LevelStarted, and StartCounting
 * then listens to pours or to placed pieces, depending on the mode. Each move goes through Updated
 * so listeners can redraw, and a delayed check decides later whether to offer the revive. What is
 * left is always derived as limit minus count, so the ad raises the limit and leaves the count
 * alone.
 */
#include "game/Challenges/Missions/LimitedMovesSystem.h"

#include "engine/core/Log.h"
#include "game/Challenges/ChallengeConfigs.h"
#include "game/Shared/ShellSignals.h"
#include "game/SortGame/Rules/LevelContent.h"

namespace Game {
namespace {

template <class TSignal, class Handler>
void SubscribeIfDeclared(engine::SignalBus& bus, std::vector<engine::Subscription>& into, Handler&& handler) {
  // A signal the bus does not declare is skipped and its handler dropped, so the system also runs
  // where the shell's signals are absent.
  if (bus.IsDeclared<TSignal>()) into.push_back(bus.Subscribe<TSignal>(std::forward<Handler>(handler)));
}

}  // namespace

void LimitedMovesSystem::Initialize() {
  engine::SignalBus& bus = *parts_.signalBus;
  levelSubscriptions_.push_back(bus.Subscribe<LevelStarting>([this] { OnLevelStarting(); }));
  levelSubscriptions_.push_back(bus.Subscribe<LevelRestarting>([this] { OnLevelRestarting(); }));
  levelSubscriptions_.push_back(bus.Subscribe<LevelCompleting>([this] { StopCounting(); }));
  levelSubscriptions_.push_back(bus.Subscribe<LevelFailing>([this] { StopCounting(); }));
  // A plain sort level's record is built while the level starts; its limit is read once it is on screen.
  SubscribeIfDeclared<LevelStarted>(bus, levelSubscriptions_, [this] { ArmPlainSortLevel(); });
  // Leaving the level (home, a debug jump) ends its count, and with it a check still waiting on it.
  SubscribeIfDeclared<SwitchingToHome>(bus, levelSubscriptions_, [this] { StopCounting(); });
  SubscribeIfDeclared<BeforeMoveToLevel>(bus, levelSubscriptions_, [this] { StopCounting(); });
}

// A true answer also means SortContent is not null; callers dereference it right after without a
// check of their own.
bool LimitedMovesSystem::IsPlainLimitedSort() const {
  if (parts_.challenges->Active() || parts_.levels->CurrentMode() != GameMode::Sort) return false;
  const LevelContent* content = parts_.level->SortContent();
  return content != nullptr && content->IsLimitedByMoves();
}

void LimitedMovesSystem::OnLevelStarting() {
  StopCounting();
  if (!parts_.challenges->Active()) {
    movesCount_ = 0;
    return;
  }
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  if (!challenge || challenge->Mission.Type != ChallengeType::LimitedMoves) return;
  movesCount_ = 0;
  limit_ = challenge->Mission.Limit;
  Updated();
  StartCounting(challenge->Mode);
}

void LimitedMovesSystem::ArmPlainSortLevel() {
  // The first test leaves a level alone that is already being counted, so a second LevelStarted
  // does not reset its count.
  if (IsCounting() || !IsPlainLimitedSort()) return;
  const LevelContent& content = *parts_.level->SortContent();
  movesCount_ = 0;
  Updated();
  std::int32_t limit = 0;
  if (!content.TryGetMovesLimitAmount(limit)) return;
  limit_ = limit;
  // Moves made before a return to the same level in this run come back from the stored state.
  if (const LevelContent* restored = parts_.level->SortRestoredState()) {
    const std::int32_t left = restored->Parameters.Moves.MovesLeft;
    // With a limit of 20 and 3 moves stored as left, the count resumes at 17. A stored 0 or less
    // starts from 0 instead, giving the full limit.
    movesCount_ = left <= 0 ? 0 : limit_ - left;
  }
  Updated();
  StartCounting(GameMode::Sort);
}

void LimitedMovesSystem::OnLevelRestarting() {
  // Only the waiting check is dropped; the move subscriptions stay, so the new attempt is counted
  // without arming again.
  check_.Cancel();
  if (IsPlainLimitedSort()) {
    LevelContent& content = *parts_.level->SortContent();
    std::int32_t limit = 0;
    if (content.TryGetMovesLimitAmount(limit)) {
      // The limit is read from the record again, which drops moves an ad had added on this plain
      // level.
      limit_ = limit;
      content.Parameters.Moves.MovesLeft = limit;
      if (LevelContent* restored = parts_.level->SortRestoredState()) restored->Parameters.Moves.MovesLeft = limit;
    }
  }
  movesCount_ = 0;
  Updated();
}

void LimitedMovesSystem::StartCounting(GameMode mode) {
  countingMode_ = mode;
  // Earlier hooks go first, otherwise arming twice would count each move twice.
  countSubscriptions_.clear();
  piecePlaced_.Reset();
  if (mode == GameMode::Mordane) {
    piecePlaced_ = parts_.level->OnPiecePlaced([this] { OnPiecePlaced(); });
    return;
  }
  engine::SignalBus& bus = *parts_.signalBus;
  countSubscriptions_.push_back(bus.Subscribe<RightBottleSelected>([this](const RightBottleSelected& tap) { OnPour(tap); }));
  // The revive check hangs on this signal and not on the pour itself, so its delay runs from the
  // moment the level is found unsolved.
  countSubscriptions_.push_back(bus.Subscribe<LevelNotCompleted>([this] {
    check_.Schedule(SortCheckSeconds, [this] { CheckSortLevel(); });
  }));
}

void LimitedMovesSystem::StopCounting() {
  check_.Cancel();
  countSubscriptions_.clear();
  piecePlaced_.Reset();
  countingMode_ = GameMode::Undefined;
}

bool LimitedMovesSystem::LevelIsEnding() const {
  const auto status = parts_.status->CurrentStatus();
  return status->IsPreFinalState() || status->IsFinalState();
}

void LimitedMovesSystem::OnPour(const RightBottleSelected& tap) {
  if (!tap.IsSelectedToPut) return;
  ++movesCount_;
  WritePlainMovesLeft();
  Updated();
  // With a limit of 10, the ninth pour leaves 1 and returns here; the tenth leaves 0 and goes on
  // to block input.
  if (LevelIsEnding() || MovesLeft() > 0) return;
  parts_.signalBus->Fire<DisableButtons>();
  // A check left from an earlier pour would now see no moves left and offer the revive too early;
  // the last pour's own LevelNotCompleted schedules a new one.
  check_.Cancel();
  parts_.signalBus->Fire(BlockInput{});
}

void LimitedMovesSystem::WritePlainMovesLeft() {
  if (!IsPlainLimitedSort()) return;
  parts_.level->SortContent()->Parameters.Moves.MovesLeft = MovesLeft();
  if (LevelContent* restored = parts_.level->SortRestoredState()) restored->Parameters.Moves.MovesLeft = MovesLeft();
}

void LimitedMovesSystem::OnPiecePlaced() {
  ++movesCount_;
  Updated();
  check_.Schedule(ShapesCheckSeconds, [this] { CheckShapesLevel(); });
}

void LimitedMovesSystem::CheckSortLevel() {
  // Everything is tested again when the delay ends, because the last pour may have solved the
  // level or begun its ending meanwhile. Input was already blocked in OnPour, unlike the shapes
  // check, which blocks it together with the offer.
  if (LevelIsEnding() || MovesLeft() > 0 || parts_.level->AllBottlesCompleted()) return;
  parts_.signalBus->Fire<OfferRevive>();
}

void LimitedMovesSystem::CheckShapesLevel() {
  if (LevelIsEnding() || MovesLeft() > 0 || parts_.level->ShapesLevelCompleting()) return;
  parts_.signalBus->Fire(BlockInput{});
  parts_.signalBus->Fire<OfferRevive>();
}

std::string LimitedMovesSystem::AdPlacement() const {
  if (!parts_.challenges->Active()) return std::string(Placement) + "Sort";
  const auto& challenge = parts_.challenges->CurrentChallengeConfig();
  return std::string(Placement) + (challenge && challenge->IsTimeAttack ? "TiAt" : "Chal");
}

engine::Task<bool> LimitedMovesSystem::WatchAdToGiveAdditionalMoves(std::int32_t moves) {
  Corvath::Ads::IAdvertiser* advertiser = parts_.advertiser.Get();
  if (advertiser == nullptr) co_return false;
  const Corvath::Ads::ShownAdResult shown = co_await advertiser->ShowRewardedAd(AdPlacement());
  if (shown.AdResult != Corvath::Ads::AdResult::Watched) co_return false;
  // With a limit of 1 used up, 3 extra moves make the limit 4 and leave 3. ReviveUsed comes last,
  // so its listeners already read the new amount.
  limit_ += moves;
  Updated();
  parts_.signalBus->Fire<ReviveUsed>();
  co_return true;
}

}  // namespace Game
