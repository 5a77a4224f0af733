/*
 * Checks the time attack's rules without a running game: level order, records, saved counters,
 * guard commands and the extra-bottle offer. A rig wires real services to one signal bus, one
 * detached save and one configuration object. Tests change the configuration or save directly,
 * fire signals or execute commands, then read the save and the signals that came out. Since the
 * services share these objects, a change made after the rig is built still reaches them. Cases
 * that must not influence one another get a rig of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/testing/TestAdDoubles.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/TimeAttackSignals.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"
#include "game/SortGame/Rules/SortLevelChoice.h"
#include "game/TimeAttack/TimeAttackCommands.h"
#include "game/TimeAttack/TimeAttackExtraBottleService.h"
#include "game/TimeAttack/TimeAttackLevelLoadingService.h"
#include "game/TimeAttack/TimeAttackLevelProvider.h"
#include "game/TimeAttack/TimeAttackSaver.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The defaults let a test name just the id when the board is irrelevant. The mission is a
// limited-time one, with a limit of 60 unless the caller gives another.
ChallengeConfig Record(std::string id, std::string board = "SortLevel_0001", std::int32_t limit = 60) {
  ChallengeConfig config;
  config.ChallengeLevelId = std::move(id);
  config.Mode = GameMode::Sort;
  config.ModeLevelId = std::move(board);
  config.Mission = {ChallengeType::LimitedTime, limit};
  return config;
}

// The time attack's services over a test configuration, a detached save and a challenge feature set by hand.
struct TimeAttackRig {
  // Pointers to the instantiations of one member template share a type, so a single loop can
  // declare the whole list. A signal newly used by the tests or the services under them belongs
  // here, ahead of the Initialize calls and the subscription below.
  TimeAttackRig() {
    for (auto declare : {&engine::SignalBus::DeclareSignal<TimeAttackLevelCompleted>,
                         &engine::SignalBus::DeclareSignal<MoveToLevel>, &engine::SignalBus::DeclareSignal<LevelStarted>,
                         &engine::SignalBus::DeclareSignal<LevelRestarted>, &engine::SignalBus::DeclareSignal<OfferRevive>,
                         &engine::SignalBus::DeclareSignal<TimeAttackLevelCompleting>,
                         &engine::SignalBus::DeclareSignal<UsedTimeAttackExtraBottleOffer>,
                         &engine::SignalBus::DeclareSignal<ShowTimeAttackExtraBottleOfferWindow>,
                         &engine::SignalBus::DeclareSignal<ChallengeStarting>,
                         &engine::SignalBus::DeclareSignal<LevelCannotBePlayed>}) {
      (signals.get()->*declare)().OptionalSubscriber();
    }
    // The save gets its initial contents before the two services that work on it are initialised.
    saver->PrepareInitial();
    levels->Initialize();
    offer->Initialize();
    // The handler captures this, so the rig has to stay where it was built: a copy or move would
    // leave the handler counting into the old object. Keeping the subscription as a member makes
    // it last as long as the rig.
    shown = signals->Subscribe<ShowTimeAttackExtraBottleOfferWindow>([this] { ++offers; });
  }

  // Replaces both lists in the shared configuration. It may be called repeatedly on one rig,
  // because the loading service reads the lists when it is asked for a level.
  void Order(std::vector<std::string> tutorial, std::vector<std::string> main) {
    configs->TimeAttackLevels.TimeAttack = {std::move(tutorial), std::move(main)};
  }
  // Makes a sort level the current challenge. Passing false keeps a challenge running but takes
  // the time-attack mark off it, which is how a test steps outside the mode.
  void PlayTimeAttack(bool timeAttack = true) {
    challenges->Start({.LevelNumber = 1, .ModeLevelNumber = 1, .IsTimeAttack = timeAttack, .Mode = GameMode::Sort});
  }
  // Returns a reference, so a test can both inspect the save and plant values in it for the
  // services to find.
  TimeAttackSave& Save() { return saver->CurrentSave(); }
  // Executes the command and tells whether the sequence would go on after it. The command must
  // have been injected beforehand.
  template <class TCommand>
  bool RunsOn(TCommand& command) {
    command.Execute();
    return !command.IsCanceled();
  }

  // Members are initialised in the order they are declared, and the services further down take the
  // pointers above them. Moving a service above something it is built from would hand it a pointer
  // that has not been constructed yet.
  std::shared_ptr<engine::SignalBus> signals = std::make_shared<engine::SignalBus>();
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<TimeAttackConfigs> configs = std::make_shared<TimeAttackConfigs>();
  std::shared_ptr<testing::TestChallenges> challenges = std::make_shared<testing::TestChallenges>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<TimeAttackSaver> saver =
      std::make_shared<TimeAttackSaver>(Corvath::Saves::testing::DetachedServices(scheduler), configs);
  std::shared_ptr<TimeAttackLevelProvider> levels =
      std::make_shared<TimeAttackLevelProvider>(signals, saver, challenges);
  std::shared_ptr<TimeAttackLevelLoadingService> loading = std::make_shared<TimeAttackLevelLoadingService>(configs);
  std::shared_ptr<TimeAttackExtraBottleService> offer = std::make_shared<TimeAttackExtraBottleService>(
      signals, challenges, saver, std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>>{advertiser});
  engine::Subscription shown;
  // Counts how often the offer window was asked for; no window is opened here.
  int offers = 0;
};

// Level numbers take the tutorial ids first, then the main list over and over: past its end the id is the
// one the sort board is built from, so the board and the clock never name different levels.
TEST(TimeAttackLevelIdTest, TutorialThenMainListWrappingLikeTheSortBoard) {
  TimeAttackRig rig;
  struct Case {
    std::vector<std::string> tutorial;
    int level;
    const char* id;
  };
  const std::vector<std::string> main = {"m0", "m1", "m2"};
  // With two tutorial ids and three main ids, level 6 is main position 6 - 2 - 1 = 3, and 3 mod 3
  // = 0 gives m0. Level 10 is position 7, and 7 mod 3 = 1 gives m1. Without a tutorial, level 4 is
  // position 3 and wraps to m0 again.
  for (const Case& c : {Case{{"t0", "t1"}, 1, "t0"}, Case{{"t0", "t1"}, 2, "t1"}, Case{{"t0", "t1"}, 3, "m0"},
                        Case{{"t0", "t1"}, 5, "m2"}, Case{{"t0", "t1"}, 6, "m0"}, Case{{"t0", "t1"}, 10, "m1"},
                        Case{{}, 1, "m0"}, Case{{}, 4, "m0"}}) {
    rig.Order(c.tutorial, main);
    EXPECT_EQ(rig.loading->GetLevelId(c.level), c.id) << c.level;
    // The board's own chooser gets the same lists as arguments, so a change to the wrapping on one
    // side alone fails here.
    EXPECT_EQ(rig.loading->GetLevelId(c.level),
              SortLevelChoice::ForTimeAttack({c.tutorial, main}, c.level)) << c.level;
  }
  // An empty main list does no harm while the number stays within the tutorial: level 1 resolves,
  // and level 2 is the first number that needs an entry from the main list.
  rig.Order({"t0"}, {});
  EXPECT_EQ(rig.loading->GetLevelId(1), "t0");
  EXPECT_THROW(rig.loading->GetLevelId(2), std::invalid_argument) << "an empty main list past the tutorial";
  EXPECT_THROW(rig.loading->GetLevelId(0), std::invalid_argument) << "a number below 1";
}

// The record of an id is found ignoring letter case and handed out itself, marked and numbered; an unknown id
// plays the first record, and no record at all is refused.
TEST(TimeAttackLevelIdTest, TheRecordIsFoundByIdOrFallsBackToTheFirst) {
  TimeAttackRig rig;
  // The first id differs from its record in letter case, and the second has no record, so levels 1
  // and 2 take the two different paths.
  rig.Order({}, {"TA_Second", "missing"});
  rig.configs->TimeAttackLevelsContentConfig.levels = {Record("ta_first", "SortLevel_0003"),
                                                       Record("ta_second", "SortLevel_0004")};
  const auto second = rig.loading->LoadModelForLevel(1);
  EXPECT_EQ(second->ModeLevelId, "SortLevel_0004");
  EXPECT_TRUE(second->IsTimeAttack);
  EXPECT_EQ(second->LevelNumber, 1);
  // Comparing addresses shows that no copy is made. The mark and the number are therefore written
  // into the configuration's own record, and the returned pointer is good just as long as that
  // vector element stays in place.
  EXPECT_EQ(second.get(), &rig.configs->TimeAttackLevelsContentConfig.levels[1]) << "the record itself";

  const auto fallback = rig.loading->LoadModelForLevel(2);
  EXPECT_EQ(fallback->ChallengeLevelId, "ta_first");
  // The fallback record takes the number that was asked for, 2, although it stands first in the
  // list.
  EXPECT_EQ(fallback->ModeLevelNumber, 2);

  // Clearing destroys the element that second points at, so that pointer must not be read after
  // this line.
  rig.configs->TimeAttackLevelsContentConfig.levels.clear();
  EXPECT_THROW(rig.loading->LoadModelForId("ta_first"), std::invalid_argument);
}

// A new player starts at level 1; MoveTo sets the level and always zeroes the extra-time ads; the won
// level's Next and the debug jump zero the attempts.
TEST(TimeAttackLevelProviderTest, MovingZeroesTheAdsAndTheAttemptsReset) {
  TimeAttackRig rig;
  EXPECT_EQ(rig.levels->CurrentLevel(), 1);
  // -1 equals no real level number, so a save in this state has no level to come back to.
  EXPECT_EQ(rig.Save().LastPlayedLevel, -1);
  // No order is set in this test. It shows just that level 1 counts as tutorial and level 2 does
  // not.
  EXPECT_TRUE(rig.levels->IsTutorialLevel());
  rig.Save().AdditionalAbilitiesRwProposalsCount = 2;
  rig.levels->MoveTo(1);
  EXPECT_EQ(rig.Save().AdditionalAbilitiesRwProposalsCount, 0) << "the same number zeroes too";
  rig.levels->MoveToNext();
  EXPECT_EQ(rig.levels->CurrentLevel(), 2);
  EXPECT_FALSE(rig.levels->IsTutorialLevel());

  // The unary plus turns each captureless lambda into a plain function pointer. Without it the two
  // lambdas would have different types and the braced list could not be deduced.
  for (auto reset : {+[](engine::SignalBus& bus) { bus.Fire<TimeAttackLevelCompleted>(); },
                     +[](engine::SignalBus& bus) { bus.Fire(MoveToLevel{5}); }}) {
    rig.levels->AddAttempt();
    rig.levels->AddAttempt();
    // Checked before the reset, so that the zero afterwards cannot come from attempts that were
    // never counted.
    EXPECT_EQ(rig.Save().AttemptCount, 2);
    reset(*rig.signals);
    EXPECT_EQ(rig.Save().AttemptCount, 0);
  }
}

// Extra time for an ad: a negative number allows it without limit, 0 never; a counted ad is saved at once.
TEST(TimeAttackSaverTest, ExtraTimeAdsFollowTheLimitAndAreSavedAtOnce) {
  struct Case {
    int allowed;
    int used;
    bool more;
  };
  // The pair -1 and 7 shows that past use does not matter without a limit. The pairs 1, 0 and 1, 1
  // sit on both sides of the boundary: one allowed ad is available until one has been used.
  for (const Case& c : {Case{-1, 7, true}, Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}}) {
    TimeAttackRig rig;
    rig.configs->TimeAttackLevelConfig.AdditionalTimeRwProposalsNumber = c.allowed;
    rig.Save().AdditionalAbilitiesRwProposalsCount = c.used;
    EXPECT_EQ(rig.saver->IsAdditionalTimeByAdAllowed(), c.more) << c.allowed << " " << c.used;
    // Building the rig may already have asked for saves, so the check compares against this
    // starting value instead of an absolute count.
    const int saves = rig.scheduler->requests;
    rig.saver->CountAdditionalTimeByAd();
    // Counting a refused ad changes nothing. With one allowed and one used the counter stays at 1
    // and no save is requested, whereas one allowed and none used goes to 1 with one request.
    EXPECT_EQ(rig.Save().AdditionalAbilitiesRwProposalsCount, c.used + (c.more ? 1 : 0));
    EXPECT_EQ(rig.scheduler->requests, saves + (c.more ? 1 : 0));
  }
}

// The two guards: IfTimeAttack goes on only in a time-attack level, IfNotTimeAttack stops there alone; a
// missing current record counts as not time attack.
TEST(TimeAttackCommandsTest, TheGuardsTellTheTimeAttackApart) {
  struct Case {
    bool active;
    // An empty value leaves the challenge record unset, which differs from a record marked as not
    // time attack.
    std::optional<bool> timeAttack;
    bool timeAttackRuns;
  };
  // The last case has a time-attack record while the challenge feature is inactive. It counts as
  // not time attack, so the record's mark is not enough by itself.
  for (const Case& c : {Case{false, std::nullopt, false}, Case{true, std::nullopt, false}, Case{true, false, false},
                        Case{true, true, true}, Case{false, true, false}}) {
    TimeAttackRig rig;
    rig.challenges->active = c.active;
    if (c.timeAttack) rig.challenges->challenge = ChallengeLevelInfo{.IsTimeAttack = *c.timeAttack};
    IfTimeAttack ifTimeAttack;
    ifTimeAttack.Inject({rig.challenges});
    IfNotTimeAttack ifNot;
    ifNot.Inject({rig.challenges});
    EXPECT_EQ(rig.RunsOn(ifTimeAttack), c.timeAttackRuns);
    EXPECT_EQ(rig.RunsOn(ifNot), !c.timeAttackRuns);
  }
  // With no challenge feature injected, the guard lets the sequence go on. The temporary rig
  // merely lends its RunsOn helper.
  IfNotTimeAttack withoutChallenges;
  withoutChallenges.Inject({});
  EXPECT_TRUE(TimeAttackRig().RunsOn(withoutChallenges));
}

// A start fires ChallengeStarting with the saved level's record; the debug jump moves the level first. A level
// that cannot be found takes the player home instead of leaving an empty screen.
TEST(TimeAttackCommandsTest, StartingTheSavedLevelOrGoingHome) {
  TimeAttackRig rig;
  // By this order level 1 is t1, level 2 is m1 and level 3 is m2, so the jump to 3 below has to
  // start m2.
  rig.Order({"t1"}, {"m1", "m2"});
  rig.configs->TimeAttackLevelsContentConfig.levels = {Record("t1"), Record("m1"), Record("m2", "SortLevel_0451")};
  std::vector<std::string> started;
  std::vector<std::string> unplayable;
  // Joining the id and the number shows that the record was already numbered when the signal was
  // fired.
  auto starting = rig.signals->Subscribe<ChallengeStarting>([&](const ChallengeStarting& signal) {
    started.push_back(signal.ChallengeConfig->ChallengeLevelId + "@" +
                      std::to_string(signal.ChallengeConfig->LevelNumber));
  });
  auto home = rig.signals->Subscribe<LevelCannotBePlayed>(
      [&](const LevelCannotBePlayed& signal) { unplayable.push_back(signal.Reason); });
  StartTimeAttackLevel start;
  start.Inject(rig.levels, rig.loading, rig.signals);
  EXPECT_TRUE(rig.RunsOn(start));

  // The jump changes the saved level and starts nothing. The list checked below has two entries,
  // one for each start command.
  MoveToTimeAttackLevel jump;
  jump.Inject(rig.levels, MoveToLevel{3});
  EXPECT_TRUE(rig.RunsOn(jump));
  EXPECT_EQ(rig.levels->CurrentLevel(), 3);
  StartTimeAttackLevel again;
  again.Inject(rig.levels, rig.loading, rig.signals);
  again.Execute();
  EXPECT_THAT(started, ElementsAre("t1@1", "m2@3"));

  struct Case {
    const char* problem;
    void (*breakIt)(TimeAttackRig&);
  };
  // Each entry breaks a different step of the lookup: no record to fall back on, no id in either
  // list, and a level number below 1. The loading service answers such input with an exception,
  // which the command turns into the signal and a cancelled sequence.
  for (const Case& c : {Case{"no content", [](TimeAttackRig& r) { r.configs->TimeAttackLevelsContentConfig.levels.clear(); }},
                        Case{"no order", [](TimeAttackRig& r) { r.Order({}, {}); }},
                        Case{"level 0", [](TimeAttackRig& r) { r.levels->MoveTo(0); }}}) {
    TimeAttackRig broken;
    broken.Order({"t1"}, {"m1"});
    broken.configs->TimeAttackLevelsContentConfig.levels = {Record("t1")};
    c.breakIt(broken);
    // The list is shared by the three cases, so it is emptied before each one; otherwise the
    // expected size of 1 would hold for the first case alone.
    unplayable.clear();
    // The broken rig has its own bus, which the subscription made earlier on the first rig does
    // not hear.
    auto brokenHome = broken.signals->Subscribe<LevelCannotBePlayed>(
        [&](const LevelCannotBePlayed& signal) { unplayable.push_back(signal.Reason); });
    StartTimeAttackLevel failing;
    failing.Inject(broken.levels, broken.loading, broken.signals);
    EXPECT_FALSE(broken.RunsOn(failing)) << c.problem;
    EXPECT_EQ(unplayable.size(), 1U) << c.problem;
  }
}

// The offer's countdown: a new level starts it, restarts and time-outs lower it, and the offer opens at a
// start or restart that finds it at 0 or below with an ad ready, at or above the lowest level, then starts
// again from the other count.
TEST(TimeAttackExtraBottleTest, TheCountdownOpensTheOffer) {
  struct Case {
    const char* name;
    void (*setUp)(TimeAttackRig&);
    std::vector<const char*> steps;  // "start", "restart", "timeout"
    int countdown;
    int offers;
  };
  // The two counts differ on purpose: a final countdown of 3 can then be told from one that was
  // merely set to the first count of 2.
  const auto standard = [](TimeAttackRig& r) {
    auto& config = r.configs->TimeAttackLevelConfig;
    config.IsExtraBottleEnabled = true;
    config.ExtraBottleFirstAppearRestartsCount = 2;
    config.ExtraBottleOtherAppearsRestartsCount = 3;
    r.advertiser->rewardedReady = true;
  };
  // In the second case the start sets 2 and the restarts lower it to 1 and 0, where the offer
  // opens and the countdown becomes 3. Cases that set no counts begin at 0, so two restarts
  // without an offer end at -2. Refusing the offer does not hold the countdown at 0.
  const std::vector<Case> cases = {
      {"a new level starts the countdown", standard, {"start"}, 2, 0},
      {"the second restart opens it", standard, {"start", "restart", "restart"}, 3, 1},
      {"a time-out then a restart count twice", standard, {"start", "timeout", "restart"}, 3, 1},
      {"no ad: the countdown goes on down",
       [](TimeAttackRig& r) {
         r.configs->TimeAttackLevelConfig.IsExtraBottleEnabled = true;
         r.advertiser->rewardedReady = false;
       },
       {"start", "restart", "restart"}, -2, 0},
      {"switched off",
       [](TimeAttackRig& r) { r.advertiser->rewardedReady = true; },
       {"start", "restart", "restart"}, -2, 0},
      {"below the lowest level",
       [](TimeAttackRig& r) {
         auto& config = r.configs->TimeAttackLevelConfig;
         config.IsExtraBottleEnabled = true;
         // The rig plays level 1, which is below 3, so reaching 0 at the start opens nothing and
         // the restart goes on to -1.
         config.MinLevelExtraBottleOffer = 3;
         r.advertiser->rewardedReady = true;
       },
       {"start", "restart"}, -1, 0},
      {"the debug switch with both debug flags off disables it",
       [](TimeAttackRig& r) {
         // The configuration says yes here and the saved debug values say no; the switch makes the
         // debug values win.
         r.configs->TimeAttackLevelConfig.IsExtraBottleEnabled = true;
         r.Save().UseCustomExtraBottleOneRoundConfigValueDebug = true;
         r.advertiser->rewardedReady = true;
       },
       {"start", "restart"}, -1, 0},
      {"the debug switch enables it against the configuration",
       [](TimeAttackRig& r) {
         // The offer opens at the start itself, since the countdown begins at 0. The other count
         // is 0 too, which is why the countdown ends at 0 with one offer.
         r.Save().UseCustomExtraBottleOneRoundConfigValueDebug = true;
         r.Save().IsExtraBottleEnabledDebug = true;
         r.advertiser->rewardedReady = true;
       },
       {"start"}, 0, 1},
  };
  for (const Case& c : cases) {
    TimeAttackRig rig;
    // Runs before the first signal, because the start step already reads the counts and the
    // switches.
    c.setUp(rig);
    rig.PlayTimeAttack();
    // Copying into a std::string makes the comparisons below compare text; two const char pointers
    // would compare addresses.
    for (const std::string step : c.steps) {
      if (step == "start") rig.signals->Fire<LevelStarted>();
      if (step == "restart") rig.signals->Fire<LevelRestarted>();
      if (step == "timeout") rig.signals->Fire<OfferRevive>();
    }
    EXPECT_EQ(rig.Save().RestartsCountForExtraBottleOffer, c.countdown) << c.name;
    EXPECT_EQ(rig.offers, c.offers) << c.name;
    EXPECT_EQ(rig.Save().LastPlayedLevel, 1) << c.name;
  }
}

// An accepted bottle lasts for the level unless it is for one try; coming back to the same level keeps it,
// a win clears it. Outside the time attack the service does nothing.
TEST(TimeAttackExtraBottleTest, AnAcceptedBottleLastsForTheLevel) {
  TimeAttackRig rig;
  rig.PlayTimeAttack();
  rig.signals->Fire<LevelStarted>();
  rig.signals->Fire<UsedTimeAttackExtraBottleOffer>();
  EXPECT_TRUE(rig.offer->ExtraBottle().Applies());
  rig.signals->Fire<LevelRestarted>();
  // The saved last level is already 1, so this start counts as a return to the same level and not
  // as a new one.
  rig.signals->Fire<LevelStarted>();
  EXPECT_TRUE(rig.Save().IsExtraBottleUsed) << "the same level again";
  rig.configs->TimeAttackLevelConfig.IsExtraBottleForOneTry = true;
  // No signal was fired since the setting changed, so the service reads the setting at the moment
  // it is asked.
  EXPECT_FALSE(rig.offer->ExtraBottle().Applies());
  rig.signals->Fire<LevelRestarted>();
  EXPECT_FALSE(rig.Save().IsExtraBottleUsed) << "one try";

  rig.configs->TimeAttackLevelConfig.IsExtraBottleForOneTry = false;
  // The bottle is taken again because the one-try restart cleared it, and the win needs something
  // to clear.
  rig.signals->Fire<UsedTimeAttackExtraBottleOffer>();
  rig.signals->Fire<TimeAttackLevelCompleting>();
  EXPECT_FALSE(rig.Save().IsExtraBottleUsed) << "a win";

  rig.PlayTimeAttack(false);
  // The saved mark is already false at this point, so what is tested is that accepting an offer
  // outside the mode does not set it.
  rig.signals->Fire<UsedTimeAttackExtraBottleOffer>();
  rig.signals->Fire<LevelRestarted>();
  EXPECT_FALSE(rig.Save().IsExtraBottleUsed);
  EXPECT_FALSE(rig.offer->ExtraBottle().timeAttack);
}

}  // namespace
}  // namespace Game
