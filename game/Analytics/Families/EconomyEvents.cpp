/*
 * Reports the coin economy and the tutorials to the analytics service. Subscribe attaches two
 * groups of handlers: the economy signals go to their own On... methods, while the tutorial
 * signals are handled in place, largely through two shared senders. The booster events start from
 * a common set of parameters and add counts from the level play counters, which are read when the
 * signal fires. Parameter order and number formatting are part of what is sent, so changing either
 * changes the events.
 */
#include "game/Analytics/Families/EconomyEvents.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/EnumNames.h"
#include "framework/Currencies/Amount.h"
#include "game/JigsawPuzzle/Tutorials/JigsawTutorialSignals.h"
#include "game/ShapesGame/Signals/ShapesSignals.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialSignals.h"
#include "game/Shared/TutorialsSystem/TutorialSignals.h"
#include "game/SortGame/SortSignals.h"
#include "game/SortGame/Tutorials/ChallengeTutorialSignals.h"
#include "game/SortGame/Tutorials/SortTutorialSignals.h"
#include "game/SortGame/Tutorials/TimeAttackTutorialSignals.h"

namespace Game {
namespace {

using Corvath::Analytics::EnumName;
using Corvath::Analytics::Parameters;
using Corvath::Currencies::AmountExt;

// Bottle parts in their shortest form, with a point as decimal separator: "1.5", "2".
std::string BottlePartsText(float parts) {
  // The shortest form of any float fits well within 32 characters, so the conversion cannot run
  // out of room and its error code is not needed. to_chars writes no terminating zero, hence the
  // string is built from the start up to written.ptr.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), parts);
  return std::string(text.data(), written.ptr);
}

}  // namespace

EconomyEvents::EconomyEvents(std::shared_ptr<GameAnalyticsContext> context,
                             std::shared_ptr<ILevelPlayCounters> counters)
    : GameAnalyticsFamily(std::move(context)), counters_(std::move(counters)) {}

void EconomyEvents::Subscribe() {
  SubscribeEconomy();
  SubscribeTutorials();
}

void EconomyEvents::SubscribeEconomy() {
  On<Corvath::Wallet::TransactionCompleted>(
      [this](const Corvath::Wallet::TransactionCompleted& signal) { OnTransactionCompleted(signal); });
  On<AdditionalCoinsOfferAccepted>(
      [this](const AdditionalCoinsOfferAccepted& signal) { OnAdditionalCoinsOfferAccepted(signal); });
  // The handlers of the three boosters take no signal: what they report comes from the context and
  // the counters, which must therefore be up to date before the signal is fired.
  On<Shapes::ShapesHintUsed>([this] { OnShapesHintUsed(); });
  On<SortUndoUsed>([this] { OnSortUndoUsed(); });
  On<AdditionalBottleUsed>([this] { OnAdditionalBottleUsed(); });
  On<ColorHintOpened>([this](const ColorHintOpened& signal) { OnColorHintOpened(signal.HintViews); });
}

void EconomyEvents::SubscribeTutorials() {
  // Sent without parameters; the matching end event carries the result alone, with neither a step
  // nor a level.
  On<GameStartTutorialStarted>([this] { TrackService("StartStartTutorial"); });
  On<GameStartTutorialEnded>([this](const GameStartTutorialEnded& signal) {
    TrackService("EndStartTutorial", Parameters::Value().Add("result", signal.Result).Build());
  });
  On<HomePageTutorialStarted>([this](const HomePageTutorialStarted& signal) {
    SendTutorialStarted("HomePageTutorialStarted", "step", signal.Step);
  });
  On<HomePageTutorialEnded>([this](const HomePageTutorialEnded& signal) {
    // The final false leaves out the play time. The home and challenges page tutorials do so,
    // while the tutorials reported by level pass true.
    SendTutorialEnded("HomePageTutorialEnded", "step", signal.Step, signal.Result, false);
  });
  On<ChallengesPageTutorialStarted>([this](const ChallengesPageTutorialStarted& signal) {
    SendTutorialStarted("ChallengesPageTutorialStarted", "step", signal.Step);
  });
  On<ChallengesPageTutorialEnded>([this](const ChallengesPageTutorialEnded& signal) {
    SendTutorialEnded("ChallengesPageTutorialEnded", "step", signal.Step, signal.Result, false);
  });
  On<ChallengeLevelTutorialStarted>([this](const ChallengeLevelTutorialStarted& signal) {
    SendTutorialStarted("StartChallengeTutorial", "level", signal.Level);
  });
  On<ChallengeLevelTutorialEnded>([this](const ChallengeLevelTutorialEnded& signal) {
    SendTutorialEnded("EndChallengeTutorial", "level", signal.Level, signal.Result, true);
  });
  On<TimeAttackTutorialStarted>([this](const TimeAttackTutorialStarted& signal) {
    SendTutorialStarted("StartTimeAttackTutorial", "level", signal.Level);
  });
  On<TimeAttackTutorialEnded>([this](const TimeAttackTutorialEnded& signal) {
    SendTutorialEnded("EndTimeAttackTutorial", "level", signal.Level, signal.Result, true);
  });
  On<Shapes::ShapesLevelTutorialStarted>([this](const Shapes::ShapesLevelTutorialStarted& signal) {
    SendTutorialStarted("StartShapesTutorial", "level", signal.Level);
  });
  On<Shapes::ShapesLevelTutorialEnded>([this](const Shapes::ShapesLevelTutorialEnded& signal) {
    SendTutorialEnded("EndShapesTutorial", "level", signal.Level, signal.Result, true);
  });
  On<GiftBoxJigsawTutorialStarted>([this](const GiftBoxJigsawTutorialStarted& signal) {
    SendTutorialStarted("StartJigsawTutorial", "step", signal.Step);
  });
  On<GiftBoxJigsawTutorialEnded>([this](const GiftBoxJigsawTutorialEnded& signal) {
    // Counts in steps like the page tutorials but does report the play time, so the key does not
    // decide whether playTime is sent.
    SendTutorialEnded("EndJigsawTutorial", "step", signal.Step, signal.Result, true);
  });
  On<SortTutorialStarted>([this](const SortTutorialStarted& signal) {
    SendTutorialStarted("StartSortTutorial", "level", signal.Level);
  });
  On<SortTutorialEnded>([this](const SortTutorialEnded& signal) {
    SendTutorialEnded("EndSortTutorial", "level", signal.Level, signal.Result, true);
  });
  On<Shapes::HintTutorialSignal>([this](const Shapes::HintTutorialSignal& signal) {
    // The state is sent by its enumerator name, for example useHint=AdCompleted, so renaming an
    // enumerator changes the reported value.
    TrackService("HintTutorial", Parameters::Value()
                                     .Add("level", signal.Level)
                                     .Add("useHint", EnumName{engine::EnumToName(signal.State)})
                                     .Build());
  });
  On<AdditionalFlaskTutorialSignal>([this](const AdditionalFlaskTutorialSignal& signal) {
    TrackService("FlaskTutorial", Parameters::Value()
                                      .Add("level", signal.Level)
                                      .Add("useFlask", EnumName{engine::EnumToName(signal.FlaskUsedState)})
                                      .Build());
  });
}

void EconomyEvents::OnTransactionCompleted(const Corvath::Wallet::TransactionCompleted& signal) {
  const Corvath::Wallet::Transaction& transaction = signal.Transaction;
  // Any transaction type other than Spend is reported as EarnCoins, which would include a type
  // added later.
  const bool spend = transaction.Type == Corvath::Wallet::TransactionType::Spend;
  // The amount keeps the sign it has in the transaction, and the balance is the one after it.
  // Spending 300 out of 1000 coins sends SpendCoins with amount -300 and balance 700.
  TrackService(spend ? "SpendCoins" : "EarnCoins", Parameters::Value()
                                                       .Add("source", transaction.Info)
                                                       .Add("amount", AmountExt::ToInt(transaction.Amount))
                                                       .Add("balance", AmountExt::ToInt(signal.Value))
                                                       .Build());
}

void EconomyEvents::OnAdditionalCoinsOfferAccepted(const AdditionalCoinsOfferAccepted& signal) {
  TrackService("AdditionalCoinsOfferAccepted", Parameters::Value()
                                                   .Add("mode", signal.Mode)
                                                   .Add("level", signal.Level)
                                                   .Add("offerType", signal.OfferType)
                                                   .Add("offerValue", signal.OfferValue)
                                                   .Add("overallPlayerReward", signal.OverallPlayerReward)
                                                   .Add("playerCoins", signal.PlayerCoins)
                                                   .Build());
}

// The boosters report the level in its mode, a challenge's too (never "Challenges").
Parameters EconomyEvents::BoosterParameters() const {
  // Reads the level provider and not the active challenge. During challenge 5 that replays Sort
  // level 14, the boosters report level 14 and mode Sort. The callers append their own counts, so
  // these three parameters come first in each booster event.
  LevelProvider& levels = Context().Levels();
  // Add works on the temporary builder made by Value, so std::move lets the result be moved out
  // before that temporary is destroyed at the end of the statement.
  return std::move(Parameters::Value()
                       .Add("level", levels.CurrentLevelNumber())
                       .Add("mode", EnumName{ToString(levels.CurrentMode())})
                       .Add("playTime", Context().LevelTime()));
}

// The two hint counts are sent as text, attempt and steps as numbers. The attempt is the Mordane
// count whatever the current mode is.
void EconomyEvents::OnShapesHintUsed() {
  LevelProvider& levels = Context().Levels();
  TrackService("ShapesHintUsed", BoosterParameters()
                                     .Add("hintsUsedAll", std::to_string(counters_->HintsUsed()))
                                     .Add("paidHintsUsed", std::to_string(counters_->PaidHintsUsed()))
                                     .Add("attempt", levels.MordaneAttemptsCount())
                                     .Add("steps", counters_->ShapesSteps())
                                     .Build());
}

// Here undoCountPerAd stays a number while the two counts before it are turned into text, so the
// parameter types differ within one event.
void EconomyEvents::OnSortUndoUsed() {
  LevelProvider& levels = Context().Levels();
  TrackService("SortUndoUsed", BoosterParameters()
                                   .Add("undoOnLevelStart", std::to_string(counters_->UndoOnLevelStart()))
                                   .Add("undoUsed", std::to_string(counters_->UndoUsed()))
                                   .Add("undoCountPerAd", counters_->UndoCountPerAd())
                                   .Add("attempt", levels.SortAttemptsCount())
                                   .Add("steps", counters_->SortSteps())
                                   .Build());
}

// Bottles are counted in parts and can be fractional. BottlePartsText keeps the text short, with
// 1.5 sent as "1.5" and 2 as "2" without trailing zeros.
void EconomyEvents::OnAdditionalBottleUsed() {
  LevelProvider& levels = Context().Levels();
  TrackService("AdditionalBottleUsed",
               BoosterParameters()
                   .Add("additionalBottlePartsUsedAll", BottlePartsText(counters_->AdditionalBottleUsed()))
                   .Add("paidAdditionalBottlePartsUsed", BottlePartsText(counters_->AdBottleUsed()))
                   .Add("attempt", levels.SortAttemptsCount())
                   .Add("steps", counters_->SortSteps())
                   .Build());
}

// Uses the play context instead of BoosterParameters, so it names the kind of play: in a time
// attack at level 6 it sends level 6 and mode TimeAttack, where the boosters would send the
// level's own mode.
void EconomyEvents::OnColorHintOpened(std::int32_t hintViews) {
  const GameAnalyticsContext::PlayPlace place = Context().GetPlayContext();
  TrackService("Hint_Parameter",
               Parameters::Value().Add("level", place.Level).Add("mode", place.Mode).Add("hintViews", hintViews).Build());
}

void EconomyEvents::SendTutorialStarted(std::string_view eventName, std::string_view key, std::int32_t number) {
  TrackService(eventName, Parameters::Value().Add(std::string(key), number).Build());
}

void EconomyEvents::SendTutorialEnded(std::string_view eventName, std::string_view key, std::int32_t number,
                                      const std::string& result, bool withPlayTime) {
  auto parameters = Parameters::Value().Add(std::string(key), number).Add("result", result);
  // Appended last, after the result, and the level time is read only when the caller asks for it.
  // Add changes the builder in place, so its return value can be dropped.
  if (withPlayTime) parameters.Add("playTime", Context().LevelTime());
  TrackService(eventName, parameters.Build());
}

}  // namespace Game
