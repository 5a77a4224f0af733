/*
 * Turns challenge, time-attack and jigsaw signals into service analytics events. Subscribe
 * attaches one handler to each signal type, and each handler builds its parameters in the order
 * they are sent and passes them to TrackService. The values come from the signal, except the
 * time-attack level, which is read from the shared analytics context, and the chip count, which is
 * read from the provider. Both are read when the signal fires, not when the handler is attached.
 * The handlers capture this, so the family must stay alive as long as they can be called.
 */
#include "game/Analytics/Families/ChallengeJigsawEvents.h"

#include <string>
#include <utility>

#include "engine/core/EnumNames.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {

using Corvath::Analytics::Parameters;

ChallengeJigsawEvents::ChallengeJigsawEvents(std::shared_ptr<GameAnalyticsContext> context,
                                             std::shared_ptr<IJigsawPuzzleChipProvider> chips)
    : GameAnalyticsFamily(std::move(context)), chips_(std::move(chips)) {}

void ChallengeJigsawEvents::Subscribe() {
  On<ChallengeUnlocked>([this](const ChallengeUnlocked& signal) {
    TrackService("ChallengeUnlocked",
                 Parameters::Value().Add("SwitchedToChallenges", signal.SwitchedToChallenges).Build());
  });
  // The level comes from the time-attack state at the moment the window opens, the window number
  // from the signal. At time-attack level 3, a signal for window 2 sends level 3 and windowNumber
  // 2.
  On<TimeAttackExtraBottleOfferWindowOpened>([this](const TimeAttackExtraBottleOfferWindowOpened& signal) {
    TrackService("TimeAttackExtraBottleWindowOpened", Parameters::Value()
                                                          .Add("level", Context().TimeAttack().CurrentLevel())
                                                          .Add("windowNumber", signal.WindowNumber)
                                                          .Build());
  });
  On<TimeAttackExtraBottleOfferWindowClosed>([this](const TimeAttackExtraBottleOfferWindowClosed& signal) {
    TrackService("TimeAttackExtraBottleWindowClosed", Parameters::Value()
                                                          .Add("level", Context().TimeAttack().CurrentLevel())
                                                          .Add("windowNumber", signal.WindowNumber)
                                                          .Add("isExtraBottleUsed", signal.IsExtraBottleUsed)
                                                          .Build());
  });
  // The source is sent by its enumerator name, so renaming an enumerator changes what analytics
  // receives; GIftBoxWindow goes out in just that spelling. The cast makes the count a 32-bit
  // integer parameter whatever integer type the provider returns.
  On<Flow::SwitchToJigsawGallery>([this](const Flow::SwitchToJigsawGallery& signal) {
    TrackService("JigsawGalleryOpened", Parameters::Value()
                                            .Add("window", engine::EnumToName(signal.Source))
                                            .Add("available_puzzles", static_cast<std::int32_t>(chips_->ChipsCount()))
                                            .Build());
  });
  // The texts are passed on unchecked. An empty level or button still gives a parameter, with an
  // empty value, so the event keeps the same three keys.
  On<GetJigsawPuzzle>([this](const GetJigsawPuzzle& signal) {
    TrackService(
        "GetJigsawPuzzle",
        Parameters::Value().Add("mode", signal.Mode).Add("level", signal.Level).Add("button", signal.Button).Build());
  });
  // The picture number is sent before the puzzle count, although the signal holds them the other
  // way round: {5, 2, "Opened"} becomes picture_num 2 and puzzle_count 5.
  On<OpenJigsawPuzzle>([this](const OpenJigsawPuzzle& signal) {
    TrackService("OpenJigsawPuzzle", Parameters::Value()
                                         .Add("picture_num", signal.PictureNumber)
                                         .Add("puzzle_count", signal.PuzzleCount)
                                         .Add("result", signal.Result)
                                         .Build());
  });
  On<CompletedJigsawPuzzle>([this](const CompletedJigsawPuzzle& signal) {
    TrackService("CompletedJigsawPuzzle", Parameters::Value().Add("picture_num", signal.PictureNumber).Build());
  });
  On<JigsawChipsAdsProposalClosed>([this](const JigsawChipsAdsProposalClosed& signal) {
    TrackService("JigsawChipsAdsProposalClosed", Parameters::Value()
                                                     .Add("proposalIndex", signal.JigsawChipsAdsProposalIndex)
                                                     .Add("watchedAdsCount", signal.WatchedAds)
                                                     .Add("dismissProposalCounter", signal.DismissProposalCounter)
                                                     .Build());
  });
}

}  // namespace Game
