/*
 * Checks how ChooseFailedWindowView turns the facts of a failed level into a header, a caption,
 * revive buttons and a phrase. The facts are built by hand and the returned view is compared, with
 * no window or signal bus involved. Challenges and time attacks come first, then sort levels with
 * their ad limits, then facts left at their defaults.
 */
#include "game/Shared/Views/Windows/LevelFailedRules.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Kind = FailedLevelFacts::Kind;
using Text = ContinueButtonTextType;

// Sets the same three fields as the challenge branch of LevelFailedWindow::Facts, so the ad
// counters keep their defaults. Time attacks are built here too, through the kind.
FailedLevelFacts InChallenge(Kind kind, MissionType mission, bool extraAllowed) {
  FailedLevelFacts facts;
  facts.kind = kind;
  facts.mission = mission;
  facts.extraAllowed = extraAllowed;
  return facts;
}

struct Expected {
  const char* header;
  Text caption;
  bool extraMoves;
  bool extraTime;
  FailPhrase phrase;
};

// chooseOffer is not compared here, so a test that depends on it has to check it separately.
void ExpectView(const FailedLevelFacts& facts, const Expected& expected, const char* name) {
  const FailedWindowView view = ChooseFailedWindowView(facts);
  EXPECT_EQ(view.header, expected.header) << name;
  EXPECT_EQ(view.caption, expected.caption) << name;
  EXPECT_EQ(view.extraMoves, expected.extraMoves) << name;
  EXPECT_EQ(view.extraTime, expected.extraTime) << name;
  EXPECT_EQ(view.phrase, expected.phrase) << name;
}

TEST(LevelFailedRulesTest, ChallengesAndTheTimeAttackOfferWhatTheirAllowanceLeaves) {
  struct Case {
    const char* name;
    FailedLevelFacts facts;
    Expected expected;
  };
  const Case cases[] = {
      {"time attack, time left to offer", InChallenge(Kind::TimeAttack, MissionType::LimitedTime, true),
       {"Failed", Text::DeclineProposal, false, true, FailPhrase::LimitedTime}},
      {"time attack, used up", InChallenge(Kind::TimeAttack, MissionType::LimitedTime, false),
       {"Failed", Text::Continue, false, false, FailPhrase::LimitedTime}},
      {"challenge with moves", InChallenge(Kind::Challenge, MissionType::LimitedMoves, true),
       {"Challenge Failed", Text::DeclineProposal, true, false, FailPhrase::LimitedMoves}},
      {"challenge with time, used up", InChallenge(Kind::Challenge, MissionType::LimitedTime, false),
       {"Challenge Failed", Text::Continue, false, false, FailPhrase::LimitedTime}},
  };
  for (const Case& c : cases) ExpectView(c.facts, c.expected, c.name);

  // A mission limited by neither moves nor time leaves chooseOffer false, and
  // LevelFailedWindow::Show then touches neither the revive buttons nor the phrase.
  const FailedWindowView other = ChooseFailedWindowView(InChallenge(Kind::Challenge, MissionType::Other, true));
  EXPECT_FALSE(other.chooseOffer);
  EXPECT_EQ(other.phrase, FailPhrase::Template);
}

TEST(LevelFailedRulesTest, ASortLevelOffersMovesUntilItsAdUsagesAreSpent) {
  struct Case {
    int used, max;
    Text caption;
    bool offered;
  };
  // A limit of -1 never runs out, so 9 used packs still get an offer, while a limit of 0 gives
  // none even at 0 used. With a limit of 2, one used pack leaves the offer standing and the second
  // ends it.
  for (const Case& c : {Case{0, -1, Text::Continue, true}, Case{9, -1, Text::Continue, true},
                        Case{0, 0, Text::Continue, false}, Case{3, 0, Text::Continue, false},
                        Case{1, 2, Text::Continue, true}, Case{2, 2, Text::Continue, false},
                        Case{3, 2, Text::DeclineProposal, false}}) {
    FailedLevelFacts facts;
    facts.adMovePacksUsed = c.used;
    facts.maxMovesByAdUsages = c.max;
    const std::string name = std::to_string(c.used) + " of " + std::to_string(c.max);
    ExpectView(facts, {"Failed", c.caption, c.offered, false, FailPhrase::LimitedMoves}, name.c_str());
  }
}

TEST(LevelFailedRulesTest, WithoutASortLevelTheWindowReadsFailedAndContinuesWithoutAnOffer) {
  const FailedWindowView view = ChooseFailedWindowView(FailedLevelFacts{});
  EXPECT_EQ(view.header, "Failed");
  EXPECT_EQ(view.caption, Text::Continue);
  // True although nothing is offered: Show then switches both revive buttons off instead of
  // leaving them as they were.
  EXPECT_TRUE(view.chooseOffer);
  EXPECT_FALSE(view.extraMoves);
  EXPECT_FALSE(view.extraTime);
}

}  // namespace
}  // namespace Game
