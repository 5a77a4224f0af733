/*
 * Reports how a level is started, restarted, won, skipped, failed or left, for ordinary levels,
 * challenges and time attacks. OnLevelStarted marks the level as uncompleted in the shared context
 * and stores the mode played; a completion, a failure or the return home clears the mark. If the
 * mark is still set when the player leaves or quits, a LevelEnded event with the uncompleted
 * result goes out, its kind chosen by the stored mode. LevelEnd, ChallengeEnd and TimeAttackEnd
 * build that event for the three kinds of play, and each adds the level time to the player's
 * total. Milestone levels send extra events to both the service and attribution.
 */
#include "game/Analytics/Families/LevelFlowEvents.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/EnumNames.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/SaturatedInt.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {
namespace {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;

// Sent as the result and also compared exactly in TimeAttackEnd, so a caller has to pass this very
// spelling.
constexpr std::string_view kFailResult = "Fail";
constexpr std::string_view kUncompletedResult = "uncompleted";

// Compares without regard to case, so "Uncompleted" and "uncompleted" both match; texts of
// different length do not. The casts are needed because tolower is undefined for a negative char.
bool IsUncompletedResult(std::string_view result) {
  return std::ranges::equal(result, kUncompletedResult, [](char left, char right) {
    return std::tolower(static_cast<unsigned char>(left)) == std::tolower(static_cast<unsigned char>(right));
  });
}

template <class E>
EnumName LevelFlowEnum(E value) {
  return EnumName{engine::EnumToName(value)};
}

// Modes take their text from ToString, not from the enumerator name that LevelFlowEnum uses, so
// the two helpers are not interchangeable.
EnumName ModeEnum(GameMode mode) { return EnumName{ToString(mode)}; }

}  // namespace

LevelFlowEvents::LevelFlowEvents(std::shared_ptr<GameAnalyticsContext> context,
                                 std::shared_ptr<ILevelPlayCounters> counters,
                                 std::shared_ptr<IPlayerStatistic> statistic,
                                 std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                                 std::shared_ptr<INotEnoughCoinsReward> notEnoughCoins,
                                 std::shared_ptr<IBoostCoinsReward> boostCoins,
                                 std::shared_ptr<IStarsCoinsReward> starsCoins,
                                 std::shared_ptr<IChallengeRewardsConfig> rewardsConfig)
    : GameAnalyticsFamily(std::move(context)),
      counters_(std::move(counters)),
      statistic_(std::move(statistic)),
      wallet_(std::move(wallet)),
      notEnoughCoins_(std::move(notEnoughCoins)),
      boostCoins_(std::move(boostCoins)),
      starsCoins_(std::move(starsCoins)),
      rewardsConfig_(std::move(rewardsConfig)) {}

// A finished challenge is reported by ChallengeCompleted and a finished time attack by
// TimeAttackLevelCompleting. LevelCompleting covers ordinary levels and also sends the milestones
// for all three kinds of play.
void LevelFlowEvents::Subscribe() {
  On<LevelStartedAnalyticsSignal>([this] { OnLevelStarted(); });
  On<LevelRestarting>([this] { OnLevelRestarting(); });
  On<LevelCompleting>([this] { OnLevelCompleting(); });
  On<ChallengeCompleted>([this] { OnChallengeCompleted(); });
  On<TimeAttackLevelCompleting>([this] { OnTimeAttackCompleting(); });
  On<LevelFailing>([this] { OnLevelFailing(); });
  On<SwitchingToHome>([this] { OnSwitchingToHome(); });
  On<LevelEndedCoins>([this](const LevelEndedCoins& signal) { OnLevelEndedCoins(signal); });
  On<TryAnotherModeButtonPressed>([this] { OnTryAnotherModeButtonPressed(); });
  On<RankUpdated>([this](const RankUpdated& signal) { OnRankUpdated(signal); });
}

void LevelFlowEvents::OnLevelStarted() {
  GameAnalyticsContext& context = Context();
  // Set before anything is sent, and left set until the level completes, fails or is left for
  // home. While it is set, quitting counts as leaving the level unfinished.
  context.SetLevelUncompleted(true);
  const auto challenge = context.ActiveChallenge();
  if (challenge && !challenge->IsTimeAttack) {
    // The stored mode decides in SendLevelUncompleted which end event is built, so each of the
    // three branches has to store its own.
    context.SetLastPlayed(std::string(GameAnalyticsContext::kChallengesMode), challenge->LevelNumber);
    // Applied is asked only when the reward has been calculated. The answer goes into the
    // parameters here, before NotApply below resets it; swapping the two steps would lose it. The
    // reset also keeps the next challenge from reporting the same reward again.
    auto parameters = Parameters::Value()
                          .Add("level", challenge->LevelNumber)
                          .Add("mode", std::string(GameAnalyticsContext::kChallengesMode))
                          .Add("mission", LevelFlowEnum(challenge->Mission))
                          .Add("notEnoughCoinsApplied", notEnoughCoins_->Calculated() && notEnoughCoins_->Applied());
    notEnoughCoins_->NotApply();
    TrackService("LevelStarted", parameters.Build());
    return;
  }
  // An ordinary challenge has already returned, so a challenge seen here is a time attack. Its
  // level comes from the time-attack state and not from the challenge's LevelNumber.
  if (challenge) {
    const std::int32_t level = context.TimeAttack().CurrentLevel();
    context.SetLastPlayed(std::string(GameAnalyticsContext::kTimeAttackMode), level);
    TrackService("LevelStarted", Parameters::Value()
                                     .Add("level", level)
                                     .Add("mode", std::string(GameAnalyticsContext::kTimeAttackMode))
                                     .Add("attempt", counters_->TimeAttackAttempts())
                                     .Build());
    return;
  }
  LevelProvider& levels = context.Levels();
  const GameMode mode = levels.CurrentMode();
  const std::int32_t level = levels.CurrentLevelNumber();
  context.SetLastPlayed(ToString(mode), level);
  // Only Sort uses the sort attempts; any other mode reports the Mordane attempts.
  TrackService("LevelStarted",
               Parameters::Value()
                   .Add("level", level)
                   .Add("type", LevelFlowEnum(statistic_->GetLevelStartType()))
                   .Add("mode", ModeEnum(mode))
                   .Add("attempt", mode == GameMode::Sort ? levels.SortAttemptsCount() : levels.MordaneAttemptsCount())
                   .Build());
}

void LevelFlowEvents::OnLevelRestarting() {
  GameAnalyticsContext& context = Context();
  // Tested before the general check below, because a time attack counts as an active challenge too
  // and would otherwise be reported under the challenges mode.
  if (context.IsTimeAttackActive()) {
    TrackService("LevelRestarted", Parameters::Value()
                                       .Add("level", context.TimeAttack().CurrentLevel())
                                       .Add("mode", std::string(GameAnalyticsContext::kTimeAttackMode))
                                       .Add("playTime", context.LevelTime())
                                       .Add("attempt", counters_->TimeAttackAttempts())
                                       .Build());
    return;
  }
  if (context.Challenges().Active()) {
    TrackService("LevelRestarted", Parameters::Value()
                                       .Add("level", context.ChallengeLevelNumber())
                                       .Add("mode", std::string(GameAnalyticsContext::kChallengesMode))
                                       .Add("playTime", context.LevelTime())
                                       .Build());
    return;
  }
  LevelProvider& levels = context.Levels();
  // One flag picks both the steps and the attempt, so the two numbers belong to the same game; any
  // mode other than Sort takes the shapes steps and Mordane attempts.
  const bool sort = levels.CurrentMode() == GameMode::Sort;
  TrackService("LevelRestarted",
               Parameters::Value()
                   .Add("level", levels.CurrentLevelNumber())
                   .Add("mode", ToString(levels.CurrentMode()))
                   .Add("playTime", context.LevelTime())
                   .Add("steps", sort ? counters_->SortSteps() : counters_->ShapesSteps())
                   .Add("attempt", sort ? levels.SortAttemptsCount() : levels.MordaneAttemptsCount())
                   .Build());
}

// Builds the LevelEnded event of an ordinary level. It has a side effect as well: the level time
// is added to the stored total, so calling it twice for one ending would count that time twice.
void LevelFlowEvents::LevelEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome) {
  const std::int32_t passed = GetOverallPassedLevels();
  const float totalPlayTime = AddLevelTimeToTotal();
  LevelProvider& levels = Context().Levels();
  const GameMode mode = levels.CurrentMode();
  // An uncompleted level lowers overallPassedLevels by one: where the overall count is 25, a win
  // or a failure sends 25 and an uncompleted level 24.
  auto parameters = Parameters::Value()
                        .Add("level", levels.CurrentLevelNumber())
                        .Add("overallPassedLevels", IsUncompletedResult(result) ? passed - 1 : passed)
                        .Add("mode", ModeEnum(mode))
                        .Add("totalPlayTime", totalPlayTime)
                        .Add("playTime", Context().LevelTime())
                        .Add("result", std::string(result));
  // The middle part depends on the mode. A mode that is neither Sort nor Mordane gets no steps,
  // attempt or booster counts, just the common parameters before and after.
  if (mode == GameMode::Sort) {
    parameters.Add("undo", counters_->UndoUsed())
        .Add("additionalBottleUsed", counters_->AdditionalBottleUsed())
        .Add("adBottleUsed", counters_->AdBottleUsed())
        .Add("attempt", levels.SortAttemptsCount())
        .Add("steps", counters_->SortSteps())
        .Add("multiBlockEnabled", counters_->MultiBlockEnabled());
    // The limits exist only while the counters can give a sort level on screen. Otherwise the
    // three parameters are left out altogether instead of being sent as false.
    if (const auto limits = counters_->SortLevelOnScreen()) {
      parameters.Add("hasLimitedMoves", limits->MovesLimit)
          .Add("hasLimitedTime", limits->TimeLimit)
          .Add("hasHidden", limits->IsHidden);
    }
  } else if (mode == GameMode::Mordane) {
    parameters.Add("hints", counters_->HintsUsed())
        .Add("attempt", levels.MordaneAttemptsCount())
        .Add("steps", counters_->ShapesSteps());
  }
  parameters.Add("isApplicationQuit", isApplicationQuit).Add("isSwitchToHome", isSwitchToHome);
  TrackService("LevelEnded", parameters.Build());
}

// Builds the LevelEnded event of a challenge. Like LevelEnd it adds the level time to the total,
// so it may run only once for each ending.
void LevelFlowEvents::ChallengeEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome) {
  const std::int32_t passed = GetOverallPassedLevels();
  const float totalPlayTime = AddLevelTimeToTotal();
  GameAnalyticsContext& context = Context();
  // Before a challenge was started there is none to read: its mission reads as the first kind.
  const auto challenge = context.Challenges().CurrentChallenge();
  const ChallengeType mission = challenge ? challenge->Mission : ChallengeType::LimitedMoves;
  // Demands a real challenge. Without one the mission falls back to LimitedMoves, and this flag
  // keeps that fallback from adding a steps parameter further down.
  const bool sortChallenge = challenge && challenge->Mode == GameMode::Sort;
  const std::int32_t level = context.ChallengeLevelNumber();
  // The configuration decides which of the two rewards counts as the boost; the other one is not
  // asked.
  const bool boosted =
      rewardsConfig_->UseBoostCoinsReward() ? boostCoins_->Applied() : starsCoins_->Applied();
  // A challenge without a saved record reports 1. Otherwise the first record with this level
  // number supplies the count, and the search stops there.
  std::int32_t completeCount = 1;
  for (const ChallengeSaveData& saved : context.ChallengesSave().Challenges()) {
    if (saved.LevelNumber == level) {
      completeCount = saved.CompleteCount;
      break;
    }
  }
  // One is taken off the overall count for each challenge ending, and one more when it was left
  // uncompleted: from 25, a win or a failure sends 24 and an uncompleted challenge 23.
  auto parameters = Parameters::Value()
                        .Add("level", level)
                        .Add("overallPassedLevels", passed - 1 - (IsUncompletedResult(result) ? 1 : 0))
                        .Add("mode", std::string(GameAnalyticsContext::kChallengesMode))
                        .Add("mission", LevelFlowEnum(mission))
                        .Add("limit", counters_->ChallengeLimit())
                        .Add("revives", counters_->Revives())
                        .Add("stars", counters_->ChallengeStars())
                        .Add("boostedCoins", boosted)
                        .Add("totalPlayTime", totalPlayTime)
                        .Add("playTime", context.LevelTime())
                        .Add("result", std::string(result))
                        .Add("completeCount", completeCount);
  // The steps go before the two exit flags and the extra-time count after them. Keep that order
  // when adding parameters, as they are sent in the order they are added.
  if (sortChallenge && mission == ChallengeType::LimitedMoves) parameters.Add("steps", counters_->ChallengeMoves());
  parameters.Add("isApplicationQuit", isApplicationQuit).Add("isSwitchToHome", isSwitchToHome);
  if (sortChallenge && mission == ChallengeType::LimitedTime) {
    parameters.Add("extraTimeUsesCount", counters_->ExtraTimeUses());
  }
  TrackService("LevelEnded", parameters.Build());
}

void LevelFlowEvents::TimeAttackEnd(std::string_view result, bool isApplicationQuit, bool isSwitchToHome) {
  const std::int32_t passed = GetOverallPassedLevels();
  const float totalPlayTime = AddLevelTimeToTotal();
  GameAnalyticsContext& context = Context();
  // A failure reports the current level and a win the one before it: with CurrentLevel at 4,
  // "Fail" sends 4 and "Win" sends 3. The comparison is exact, unlike IsUncompletedResult.
  const std::int32_t level = context.TimeAttack().CurrentLevel() - (result == kFailResult ? 0 : 1);
  TrackService("LevelEnded", Parameters::Value()
                                 .Add("level", level)
                                 .Add("overallPassedLevels", passed)
                                 .Add("mode", std::string(GameAnalyticsContext::kTimeAttackMode))
                                 .Add("limit", counters_->ChallengeLimit())
                                 .Add("revives", counters_->Revives())
                                 .Add("boostedCoins", boostCoins_->Applied())
                                 .Add("totalPlayTime", totalPlayTime)
                                 .Add("playTime", context.LevelTime())
                                 .Add("attempt", counters_->TimeAttackAttempts())
                                 .Add("extraTimeUsesCount", counters_->ExtraTimeUses())
                                 .Add("result", std::string(result))
                                 .Add("isApplicationQuit", isApplicationQuit)
                                 .Add("isSwitchToHome", isSwitchToHome)
                                 .Build());
}

// The completion sequence changes the status and moves on to the next level only after its subscribers ran.
void LevelFlowEvents::OnLevelCompleting() {
  GameAnalyticsContext& context = Context();
  // Cleared even when the check below returns early, so a later quit or return home does not
  // report the finished level as uncompleted.
  context.SetLevelUncompleted(false);
  // A level whose status is already final sends neither LevelEnded nor milestones. This works
  // because the status changes only after this handler has run; changed earlier, it would silence
  // the event.
  if (context.GameStatus().CurrentStatus()->IsFinalState()) return;
  // An active challenge or time attack gets its LevelEnded event from its own completion signal,
  // so sending one here would report it twice. The milestones below are sent for all of them.
  if (!context.Challenges().Active()) LevelEnd(WinResult(), false, false);
  if (LevelNeedSeparateEvents()) SendMilestones();
}

void LevelFlowEvents::SendMilestones() {
  GameAnalyticsContext& context = Context();
  const auto challenge = context.ActiveChallenge();
  if (!challenge) {
    const std::string number = std::to_string(context.Levels().CurrentLevelNumber());
    const GameMode mode = context.Levels().CurrentMode();
    // The event name contains the level number: level 14 gives "SortLevel14Ended" in Sort and
    // "Level14Ended" in Mordane. Another mode sends no milestone.
    if (mode == GameMode::Sort) SendToBoth("SortLevel" + number + "Ended");
    if (mode == GameMode::Mordane) SendToBoth("Level" + number + "Ended");
    return;
  }
  if (challenge->IsTimeAttack) {
    SendToBoth("TimeAttackLevel" + std::to_string(context.TimeAttack().CurrentLevel()) + "Ended");
    return;
  }
  // The number is a milestone on each replay, so this check limits the event to the first
  // completion of the challenge.
  if (IsFirstChallengeCompletion(challenge->LevelNumber)) {
    SendToBoth("ChallengeComplete_" + std::to_string(challenge->LevelNumber));
  }
}

// True for an empty save or a record whose count is still 0. It must run before the current
// completion is saved: with the count already raised to 1, the first completion would look like a
// repeat and its milestone would be lost.
bool LevelFlowEvents::IsFirstChallengeCompletion(std::int32_t levelNumber) const {
  return std::ranges::none_of(Context().ChallengesSave().Challenges(), [levelNumber](const ChallengeSaveData& saved) {
    return saved.LevelNumber == levelNumber && saved.CompleteCount > 0;
  });
}

void LevelFlowEvents::SendToBoth(const std::string& eventName) const {
  TrackService(eventName);
  TrackAttribution(eventName);
}

bool LevelFlowEvents::LevelNeedSeparateEvents() const {
  GameAnalyticsContext& context = Context();
  const auto challenge = context.ActiveChallenge();
  // Starts from the ordinary level number, which an active challenge replaces with its own number,
  // or with the time-attack level. The milestone is thus judged by the same number that
  // SendMilestones puts into the event name.
  std::int32_t number = context.Levels().CurrentLevelNumber();
  if (challenge) number = challenge->IsTimeAttack ? context.TimeAttack().CurrentLevel() : challenge->LevelNumber;
  return context.IsMilestoneLevel(number);
}

void LevelFlowEvents::OnChallengeCompleted() {
  // The flag is cleared before the event is sent, as in the other endings, so that leaving
  // afterwards does not add an uncompleted end for the same challenge.
  Context().SetLevelUncompleted(false);
  ChallengeEnd(WinResult(), false, false);
}

void LevelFlowEvents::OnTimeAttackCompleting() {
  Context().SetLevelUncompleted(false);
  TimeAttackEnd(WinResult(), false, false);
}

void LevelFlowEvents::OnLevelFailing() {
  GameAnalyticsContext& context = Context();
  context.SetLevelUncompleted(false);
  // The order of the two checks matters: first whether any challenge is active, then whether it is
  // a time attack. What remains is an ordinary challenge.
  if (!context.Challenges().Active()) return LevelEnd(kFailResult, false, false);
  if (context.IsTimeAttackActive()) return TimeAttackEnd(kFailResult, false, false);
  ChallengeEnd(kFailResult, false, false);
}

void LevelFlowEvents::SendLevelUncompleted(bool isApplicationQuit, bool isSwitchToHome) {
  // Goes by the mode stored when the level started and not by the challenge that is active now.
  // Any stored mode other than the two challenge ones is an ordinary level.
  const std::string& mode = Context().LastPlayedMode();
  if (mode == GameAnalyticsContext::kChallengesMode) {
    return ChallengeEnd(kUncompletedResult, isApplicationQuit, isSwitchToHome);
  }
  if (mode == GameAnalyticsContext::kTimeAttackMode) {
    return TimeAttackEnd(kUncompletedResult, isApplicationQuit, isSwitchToHome);
  }
  LevelEnd(kUncompletedResult, isApplicationQuit, isSwitchToHome);
}

// The level goes on after a restart of the application only from its in-progress save, so the flag stays.
void LevelFlowEvents::OnApplicationQuitting() {
  if (Context().IsLevelUncompleted()) SendLevelUncompleted(true, false);
}

void LevelFlowEvents::OnSwitchingToHome() {
  GameAnalyticsContext& context = Context();
  // The unfinished level is reported first, so its LevelEnded event precedes SwitchToHome. The
  // flag is cleared only afterwards; cleared earlier, the event would never be sent, and left set,
  // quitting from home would report the level a second time.
  if (context.IsLevelUncompleted()) SendLevelUncompleted(false, true);
  context.SetLevelUncompleted(false);
  TrackService("SwitchToHome", Parameters::Value().Add("mode", ToString(context.Levels().CurrentMode())).Build());
}

void LevelFlowEvents::OnLevelEndedCoins(const LevelEndedCoins& signal) {
  // Without a coin account both amounts count as 0, and the event is still sent. The coins
  // collected are those held plus those spent: 700 held and 300 spent give 1000.
  const auto account = wallet_->GetAccount(Coin::Instance());
  const Corvath::Currencies::Amount current = account ? account->GetAmount() : Corvath::Currencies::Amount(0);
  const Corvath::Currencies::Amount spent = account ? account->Spent() : Corvath::Currencies::Amount(0);
  TrackService("LevelEndedCoins", Parameters::Value()
                                      .Add("coinsByLevel", signal.CoinsOnLevel)
                                      .Add("currCoins", current)
                                      .Add("collectedCoins", current + spent)
                                      .Build());
}

void LevelFlowEvents::OnTryAnotherModeButtonPressed() {
  LevelProvider& levels = Context().Levels();
  // Built once and used for both calls, so the service and attribution receive the same values.
  const auto parameters = Parameters::Value()
                              .Add("level", levels.CurrentLevelNumber())
                              .Add("mode", ToString(levels.CurrentMode()))
                              .Build();
  TrackService("TryAnotherModeButtonPressed", parameters);
  TrackAttribution("TryAnotherModeButtonPressed", parameters);
}

void LevelFlowEvents::OnRankUpdated(const RankUpdated& signal) {
  LevelProvider& levels = Context().Levels();
  // Sends the level numbers of both games whichever is current; the mode parameter alone tells in
  // which one the player was.
  TrackService("RankUp", Parameters::Value()
                             .Add("rank_num", signal.Rank)
                             .Add("mode", ModeEnum(levels.CurrentMode()))
                             .Add("sort_level", levels.CurrentSortLevelNumber().Get())
                             .Add("mordane_level", levels.CurrentMordaneLevelNumber().Get())
                             .Build());
}

std::int32_t LevelFlowEvents::GetOverallPassedLevels() const {
  LevelProvider& levels = Context().Levels();
  // The 64-bit operand stands first, so the additions run in 64 bits from left to right and cannot
  // overflow before SaturatedInt32 brings the sum into the 32-bit range. Time-attack level 3,
  // Mordane level 10 and sort level 14 give 3 + 10 + 14 - 2 = 25.
  return SaturatedInt32(std::int64_t{Context().TimeAttack().CurrentLevel()} + levels.CurrentMordaneLevelNumber().Get() +
                        levels.CurrentSortLevelNumber().Get() - 2);
}

float LevelFlowEvents::AddLevelTimeToTotal() {
  statistic_->SetTotalGameTime(statistic_->TotalGameTime() + Context().LevelTime());
  return statistic_->TotalGameTime();
}

std::string_view LevelFlowEvents::WinResult() const {
  // With no current level the result is "Win"; "Skip" needs a level that reports itself as
  // skipped. Both are literals, so the returned view stays valid.
  const auto& level = Context().Levels().CurrentLevel();
  return level && level->Skipped() ? "Skip" : "Win";
}

}  // namespace Game
