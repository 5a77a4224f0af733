/*
 * Checks the path from a signal fired on the bus to the text of the event that is sent, with one
 * table of cases. The fixture declares the signal types on a rig and subscribes a family that
 * shares its chip provider with the test. For each case the record is cleared, one signal is fired
 * and the whole record is compared, which covers the event name and the order, values and types of
 * its parameters.
 */
#include "game/Analytics/Families/ChallengeJigsawEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Game/Flow/FlowSignals.h"
#include "game/Analytics/testing/AnalyticsContextRig.h"
#include "game/Analytics/testing/OffersAnalyticsStandIns.h"
#include "game/JigsawPuzzle/JigsawSignals.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class ChallengeJigsawEventsTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, but the family attaches its handlers only
  // at the end, after the signal types have been declared. A new signal in Subscribe needs its
  // type added to this list as well.
  ChallengeJigsawEventsTest() {
    rig_.Declare<ChallengeUnlocked, TimeAttackExtraBottleOfferWindowOpened, TimeAttackExtraBottleOfferWindowClosed,
                 Flow::SwitchToJigsawGallery, GetJigsawPuzzle, OpenJigsawPuzzle, CompletedJigsawPuzzle,
                 JigsawChipsAdsProposalClosed>();
    family_.Subscribe();
  }

  testing::AnalyticsContextRig rig_;
  std::shared_ptr<testing::HeldChips> chips_ = std::make_shared<testing::HeldChips>();
  // Stays the last member: members are built in declaration order, and this initialiser reads both
  // rig_.context and chips_.
  ChallengeJigsawEvents family_{rig_.context, chips_};
};

TEST_F(ChallengeJigsawEventsTest, EachSignalSendsItsEventWithItsParametersInOrder) {
  struct Case {
    // Takes the bus as an argument, so the table can be built without touching the rig; each
    // lambda fires exactly one signal.
    std::function<void(engine::SignalBus&)> fire;
    std::string sent;
  };
  const Case cases[] = {
      {[](auto& bus) { bus.Fire(ChallengeUnlocked{true}); },
       "firebase ChallengeUnlocked {SwitchedToChallenges=True:bool}"},
      {[](auto& bus) { bus.Fire(TimeAttackExtraBottleOfferWindowOpened{2}); },
       "firebase TimeAttackExtraBottleWindowOpened {level=3:int, windowNumber=2:int}"},
      {[](auto& bus) {
         bus.Fire(TimeAttackExtraBottleOfferWindowClosed{2, false});
       },
       "firebase TimeAttackExtraBottleWindowClosed {level=3:int, windowNumber=2:int, isExtraBottleUsed=False:bool}"},
      {[](auto& bus) { bus.Fire(Flow::SwitchToJigsawGallery{Flow::SwitchSource::HomeWindow}); },
       "firebase JigsawGalleryOpened {window=HomeWindow:string, available_puzzles=4:int}"},
      {[](auto& bus) { bus.Fire(Flow::SwitchToJigsawGallery{Flow::SwitchSource::GIftBoxWindow}); },
       "firebase JigsawGalleryOpened {window=GIftBoxWindow:string, available_puzzles=4:int}"},
      {[](auto& bus) {
         bus.Fire(GetJigsawPuzzle{"Rewarded", "", ""});
       },
       "firebase GetJigsawPuzzle {mode=Rewarded:string, level=:string, button=:string}"},
      {[](auto& bus) {
         bus.Fire(OpenJigsawPuzzle{5, 2, "Opened"});
       },
       "firebase OpenJigsawPuzzle {picture_num=2:int, puzzle_count=5:int, result=Opened:string}"},
      {[](auto& bus) { bus.Fire(CompletedJigsawPuzzle{2}); }, "firebase CompletedJigsawPuzzle {picture_num=2:int}"},
      {[](auto& bus) {
         bus.Fire(JigsawChipsAdsProposalClosed{1, 2, 3});
       },
       "firebase JigsawChipsAdsProposalClosed {proposalIndex=1:int, watchedAdsCount=2:int, "
       "dismissProposalCounter=3:int}"},
  };
  // These values are set after the family has subscribed, so the expected available_puzzles=4 and
  // level=3 also show that the handlers read them at firing time.
  chips_->count = 4;
  rig_.challenges->timeAttackLevel = 3;
  for (const Case& c : cases) {
    // Without this the record would still hold the events of earlier cases. ElementsAre with one
    // element also fails if a handler sends a second event.
    rig_.analytics->Clear();
    c.fire(*rig_.signals);
    EXPECT_THAT(rig_.Sent(), ElementsAre(c.sent));
  }
}

}  // namespace
}  // namespace Game
