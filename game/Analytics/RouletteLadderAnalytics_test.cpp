/*
 * Checks the event texts that two signal-driven routers, one for the proposals ladder and one for
 * the roulette, send to a recording analytics object. Each test declares the signals on the rig's
 * bus, makes the router by hand, initializes it, fires signals and compares the whole ordered list
 * from Sent(). The last played mode and level live in the rig's shared context, so setting them
 * between two signals changes the end of the later events only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Analytics/ProposalsLaddersAnalytics.h"
#include "game/Analytics/RouletteAnalytics.h"
#include "game/Analytics/testing/AnalyticsContextRig.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/ShellSignals.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

TEST(ProposalsLaddersAnalyticsTest, EveryLadderEventEndsWithTheLastPlayedLevelAndMode) {
  testing::AnalyticsContextRig rig;
  rig.Declare<ProposalsLadderActivated, ProposalsLadderDeactivated, ProposalsLadderRewardCollected,
              ProposalsLadderCompleted, ProposalsLadderWindowOpened, ProposalsLadderWindowClosed>();
  const auto router = std::make_shared<ProposalsLaddersAnalytics>(rig.analytics, rig.signals, rig.router);
  router->Initialize();
  // Fired before SetLastPlayed, so this event carries the context's starting values: level -1 and
  // mode "no info".
  rig.signals->Fire(ProposalsLadderActivated{1'700'000'000});
  rig.context->SetLastPlayed("TimeAttack", 3);
  rig.signals->Fire(ProposalsLadderWindowOpened{1'700'000'000});
  // The two timestamps differ by 100, so swapping the collect time and the ladder start would show
  // in the text.
  rig.signals->Fire(ProposalsLadderRewardCollected{"free_1", 1'700'000'100, 1'700'000'000});
  rig.signals->Fire(ProposalsLadderWindowClosed{1'700'000'000, 1});
  rig.signals->Fire(ProposalsLadderCompleted{1'700'000'000, 1'700'090'000});
  // The count is the first field of the signal but follows both timestamps in the event.
  rig.signals->Fire(ProposalsLadderDeactivated{2, 1'700'000'000, 1'700'090'000});
  EXPECT_THAT(
      rig.Sent(),
      ElementsAre(
          "firebase ProposalsLadderActivated {ladderStartTimestamp=1700000000:long, level=-1:int, mode=no info:string}",
          "firebase ProposalsLadderWindowOpened {ladderStartTimestamp=1700000000:long, level=3:int, "
          "mode=TimeAttack:string}",
          "firebase LadderProposalCollected {proposalId=free_1:string, collectTimestamp=1700000100:long, "
          "ladderStartTimestamp=1700000000:long, level=3:int, mode=TimeAttack:string}",
          "firebase ProposalsLadderWindowClosed {ladderStartTimestamp=1700000000:long, collectedProposalsCount=1:int, "
          "level=3:int, mode=TimeAttack:string}",
          "firebase ProposalsLadderCompleted {ladderStartTimestamp=1700000000:long, "
          "ladderEndTimestamp=1700090000:long, "
          "level=3:int, mode=TimeAttack:string}",
          "firebase ProposalsLadderDeactivated {ladderStartTimestamp=1700000000:long, "
          "ladderEndTimestamp=1700090000:long, collectedProposalsCount=2:int, level=3:int, mode=TimeAttack:string}"));
}

TEST(RouletteAnalyticsTest, TheWheelReportsItsSpinsWithWhereThePlayerIsAndTheLastLevelStart) {
  testing::AnalyticsContextRig rig;
  rig.Declare<SpinUsed, OpenRouletteWindow, CloseRouletteWindow>();
  const auto router = std::make_shared<RouletteAnalytics>(rig.analytics, rig.signals, rig.windows, rig.router);
  router->Initialize();
  // The `true` gives placement=level even though no home window is open, so the placement of this
  // event follows the signal and not IsCurrentlyOnLevel().
  rig.signals->Fire(OpenRouletteWindow{0, true});
  rig.context->SetLastPlayed("Sort", 7);
  rig.signals->Fire(SpinUsed{SpinType::Rewarded, RouletteGiftType::CoinsMedium, 50, ProbabilityType::Medium, 1});
  rig.signals->Fire(CloseRouletteWindow{1});
  // IsCurrentlyOnLevel() needs a home window that is open and hidden. The rig opens none, and the
  // spin and close events are expected to say placement=home.
  EXPECT_FALSE(router->IsCurrentlyOnLevel()) << "no home window at all";
  EXPECT_THAT(
      rig.Sent(),
      ElementsAre("firebase OpenWheel {spinCount=0:int, placement=level:string, level=-1:int, mode=no info:string}",
                  "firebase SpinWheel {isItFree=False:bool, prize=CoinsMedium:enum, amount=50:float, "
                  "value=Medium:enum, spinNumber=1:int, placement=home:string, level=7:int, mode=Sort:string}",
                  "firebase CloseWheel {spinCount=1:int, placement=home:string, level=7:int, mode=Sort:string}"));
}

}  // namespace
}  // namespace Game
