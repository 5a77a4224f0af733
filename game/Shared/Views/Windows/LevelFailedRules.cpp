/*
 * Turns the facts of a lost level into the header, caption, offer and phrase to show, using plain
 * functions without state. Challenges and the time attack go by their mission, other levels by the
 * ad packs used.
 */
#include "game/Shared/Views/Windows/LevelFailedRules.h"

namespace Game {
namespace {

FailedWindowView ChallengeView(const FailedLevelFacts& facts) {
  FailedWindowView view;
  if (facts.kind == FailedLevelFacts::Kind::Challenge) view.header = "Challenge Failed";
  view.caption = facts.extraAllowed ? ContinueButtonTextType::DeclineProposal : ContinueButtonTextType::Continue;
  // Neither moves nor time ran out, so the offer and the phrase stay as the template has them.
  if (facts.mission == MissionType::Other) return view;
  view.chooseOffer = true;
  const bool timeLimit = facts.mission == MissionType::LimitedTime;
  // At most one of the two offers is on, chosen by the mission.
  view.extraTime = timeLimit && facts.extraAllowed;
  view.extraMoves = !timeLimit && facts.extraAllowed;
  view.phrase = timeLimit ? FailPhrase::LimitedTime : FailPhrase::LimitedMoves;
  return view;
}

FailedWindowView SortLevelView(std::int32_t packsUsed, std::int32_t maxPacks) {
  FailedWindowView view;
  view.caption = packsUsed <= maxPacks || maxPacks <= 0 ? ContinueButtonTextType::Continue
                                                        : ContinueButtonTextType::DeclineProposal;
  view.chooseOffer = true;
  // A negative maximum means no cap. With a maximum of 3, 2 used packs still allow an offer and 3
  // do not.
  view.extraMoves = maxPacks < 0 || packsUsed < maxPacks;
  view.phrase = FailPhrase::LimitedMoves;
  return view;
}

}  // namespace

FailedWindowView ChooseFailedWindowView(const FailedLevelFacts& facts) {
  if (facts.kind != FailedLevelFacts::Kind::Level) return ChallengeView(facts);
  // Without a sort level there is nothing to offer: the plain header, Continue, and no offer.
  if (!facts.adMovePacksUsed) {
    FailedWindowView view;
    view.chooseOffer = true;
    return view;
  }
  return SortLevelView(*facts.adMovePacksUsed, facts.maxMovesByAdUsages);
}

}  // namespace Game
