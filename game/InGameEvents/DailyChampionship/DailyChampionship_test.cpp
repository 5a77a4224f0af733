/*
 * Runs the championship as a whole against test doubles for the network date, the wallet, the
 * windows, the notifications and more, and checks its schedule, bots, rewards, notifications and
 * windows. A test first changes the doubles, then builds a run through Run(), moves it on with
 * Home(), LevelCompleted() and Advance(), and reads what happened from the run and the doubles.
 * Restart() carries the saves into a new run while the doubles stay as they are. Loops over cases
 * call run_.reset() so that each case gets a run of its own.
 */
#include <chrono>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "game/InGameEvents/DailyChampionship/DCChampionshipBar.h"
#include "game/InGameEvents/DailyChampionship/DCLeaderboardDates.h"
#include "game/InGameEvents/DailyChampionship/testing/ChampionshipApp.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Corvath::Saves::UtcTime;
using testing::ChampionshipRun;
using testing::DCEvent;
using testing::DCTask;
using testing::December;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// 0.01 × 3600 = 36 s, so a test that advances by 37 s has passed the end of such an event.
constexpr float kSeconds36 = 0.01f;  // hours

// A championship of one sort event of 36 s, two bots that gain a point per 3 s (online and offline), and
// rewards for places 1 to 3.
class ChampionshipTest : public ::testing::Test {
 protected:
  // The doubles are one shared object that outlives a test, so fresh ones are put in place first.
  // Doing this any later would overwrite the settings made below.
  ChampionshipTest() {
    testing::TheChampionshipDoubles() = testing::ChampionshipDoubles{};
    DCConfigs& c = *doubles_.configs;
    // The last two numbers are the duration and the cooldown in hours: 0.01 is 36 s and 0.005 is
    // 18 s.
    c.EventsConfigs.Events = {DCEvent("A", 1, kSeconds36, 0.005f)};
    c.TasksConfigs.Tasks = {DCTask("task", TaskTargetMode::Sort)};
    // Place 1 is listed twice on purpose: 30 coins must win over the later 99.
    c.RewardsConfigs.Rewards = {{"rewards",
                                 {{1, RewardType::GoldCoin, 30}, {1, RewardType::GoldCoin, 99},
                                  {2, RewardType::GoldCoin, 20}, {3, RewardType::SortUndo, 2}}}};
    // The second number is the bots' step time in hours, 3 / 3600 for 3 s. The first is the hours
    // between two re-tunings.
    c.LeaderboardConfig.LeaderboardsUpdateData = {1, 3.0f / 3600, 4, 4, 2, 0.5f};
    c.LeaderboardConfig.BotsDistributionList = {{"bot", 2}};
    c.BotsConfig.Bots = {{"bot", 1.5f, 1, 1, 1, 1}};
    doubles_.network->now = December(28);
    doubles_.levels->mode = GameMode::Sort;
    doubles_.notificationsConfig->DailyChampionshipNotificationSettings = Notifications();
    doubles_.notificationsSettings->Titles = {{"dc_started", "{0} starts"}, {"dc_ended", "{0} ends"}};
    doubles_.notificationsSettings->Texts = {{"dc_started_text", "Join {0}"}, {"dc_ended_text", "Last call"}};
  }

  static std::vector<DailyChampionshipNotification> Notifications() {
    DailyChampionshipNotification started;
    started.TitleKey = "dc_started";
    started.TextKey = "dc_started_text";
    DailyChampionshipNotification ended;
    ended.TitleKey = "dc_ended";
    ended.TextKey = "dc_ended_text";
    return {started, ended};
  }

  ChampionshipRun& Run() {
    // The run is made at the first call, which leaves a test time to change the doubles before the
    // championship reads them.
    if (!run_) run_ = std::make_unique<ChampionshipRun>();
    return *run_;
  }
  // The next run of the game, from this one's saves.
  ChampionshipRun& Restart() {
    // Needs an earlier Run(), because run_ is used here without a test for null. The saves are
    // copied out before the old run is destroyed, and the reset comes before make_unique because a
    // plain assignment would build the new run while the old one still existed.
    const testing::ChampionshipSaves saves = run_->Saves();
    run_.reset();
    run_ = std::make_unique<ChampionshipRun>(&saves);
    return *run_;
  }
  DCLeaderboard& Leaderboard() { return Run().Get<DCLeaderboard>(); }
  // Writes each row as place, id and points: "2 0 0" is the bot with id "0" in place 2 with 0
  // points. Asking for the board at a later moment also moves the bots on to that moment.
  std::vector<std::string> Places(UtcTime now) {
    std::vector<std::string> places;
    for (const auto& r : Leaderboard().GetSortedLeaderboard(now)) {
      places.push_back(std::to_string(r.Place) + " " + (r.IsPlayer ? "You" : r.Id) + " " + std::to_string(r.Progress));
    }
    return places;
  }
  // Injects the current run's services and executes the command at once, without firing a signal
  // for it.
  template <class Command>
  void RunCommand() {
    Command command;
    command.Inject(Run().Shared<DCServices>());
    command.Execute();
  }

  testing::ChampionshipDoubles& doubles_ = testing::TheChampionshipDoubles();
  std::unique_ptr<ChampionshipRun> run_;
};

// Schedule.

TEST_F(ChampionshipTest, TheFirstEventStartsOnceTheLevelGateHoldsWithoutACooldown) {
  doubles_.configs->ActivationConfig.MinLevel = 20;  // the gate gives 5 + 5 + 1 - 3 + 1 = 9
  Run().Home();
  EXPECT_TRUE(Run().happened.empty());
  // With 16 in place of one 5, the gate's sum becomes 16 + 5 + 1 - 3 + 1 = 20, which just reaches
  // the minimum level.
  doubles_.gate->shapes = 16;
  Run().LevelCompleted();
  EXPECT_THAT(Run().happened, ElementsAre("started A"));
  EXPECT_EQ(Run().Championship().CooldownDuration(), 0);
  EXPECT_EQ(Run().Championship().PlayerChampionshipCounter(), 1);
  EXPECT_EQ(Run().Get<DCLeaderboardSaveComponent>().Bots().size(), 2u);
  EXPECT_TRUE(Run().Get<DCEventTimer>().IsRunning());
}

TEST_F(ChampionshipTest, AnEventEndsAfterItsDurationAndTheCooldownIsTheFollowingEvents) {
  // The two cooldowns differ so that the test can tell whose is used: after A ends, the wait is
  // B's 5 h, or 18000 s, and not A's 2 h.
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, kSeconds36, 2), DCEvent("B", 2, kSeconds36, 5)};
  Run().Home();
  ASSERT_NE(Run().Championship().NextEvent(), nullptr);
  EXPECT_EQ(Run().Championship().NextEvent()->Id(), "B");
  // 30 s is still inside the 36 s of A, and the 7 s that follow bring the total to 37 s and end
  // it.
  Run().Advance(30s);
  EXPECT_THAT(Run().happened, ElementsAre("started A"));
  Run().Advance(7s);
  EXPECT_THAT(Run().happened, ElementsAre("started A", "ended"));
  EXPECT_EQ(Run().Championship().CooldownDuration(), 5 * 3600);
  ASSERT_TRUE(Run().Championship().IsLastPassedEventExists());
  EXPECT_EQ(Run().Championship().LastPassedEvent()->Id(), "A");
  EXPECT_TRUE(Run().Get<DCCooldownTimer>().IsRunning());
  EXPECT_THAT(Run().Logged(), Contains(HasSubstr("Saved passed event A + ")));
}

TEST_F(ChampionshipTest, EventsCycleInPriorityOrder) {
  // Event and cooldown take 3 s each, so a new event starts about every 6 s. The fourth is due at
  // about 18 s, and the loop below runs for 12 × 2 = 24 s, which leaves room for late frames.
  const float threeSeconds = 3.0f / 3600;
  doubles_.configs->EventsConfigs.Events = {DCEvent("C", 3, threeSeconds, threeSeconds),
                                            DCEvent("A", 1, threeSeconds, threeSeconds),
                                            DCEvent("B", 2, threeSeconds, threeSeconds)};
  Run().Home();
  for (int i = 0; i < 12; ++i) Run().Advance(2s);
  std::vector<std::string> started;
  for (const std::string& line : Run().happened) {
    // Drops the end lines so that the order of the starts can be compared by itself.
    if (line != "ended") started.push_back(line);
  }
  ASSERT_GE(started.size(), 4u);
  EXPECT_THAT(std::vector(started.begin(), started.begin() + 4), ElementsAre("started A", "started B", "started C", "started A"));
}

TEST_F(ChampionshipTest, ALoneEventIsScheduledAgainAtItsEnd) {
  Run().Home();
  // While A runs, the list holds no other record, so there is nothing to come next.
  EXPECT_EQ(Run().Championship().NextEvent(), nullptr);
  Run().Advance(37s);
  ASSERT_NE(Run().Championship().NextEvent(), nullptr);
  EXPECT_EQ(Run().Championship().NextEvent()->Id(), "A");
  // Still one record: the new schedule for A takes the place of the passed one and isn't added
  // beside it.
  EXPECT_EQ(Run().Championship().Events().size(), 1u);
  // A's own cooldown is 18 s, so 20 s are enough for it to start again.
  Run().Advance(20s);
  EXPECT_THAT(Run().happened, ElementsAre("started A", "ended", "started A"));
}

TEST_F(ChampionshipTest, MaxLevelsEndsTheEventAtTheFirstRecordToReachIt) {
  struct Case {
    std::int32_t maxLevels;
    int levels;
    bool ended;
  };
  // With a maximum of 2, one level isn't enough and the second ends the event; a maximum of 0 sets
  // no limit, so five levels leave it running.
  for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{0, 5, false}}) {
    SCOPED_TRACE(::testing::Message() << "max " << c.maxLevels << ", levels " << c.levels);
    run_.reset();
    doubles_.configs->TasksConfigs.Tasks = {DCTask("task", TaskTargetMode::Sort, c.maxLevels)};
    // The event lasts an hour here, so running out of time can't be what ends it.
    doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, 1, 1)};
    Run().Home();
    Run().Championship().SetPlayerRegisteredOnEvent(true);
    for (int i = 0; i < c.levels; ++i) Run().LevelCompleted();
    // Two lines, the start and the end, mean that the event has ended.
    EXPECT_EQ(Run().happened.size() == 2, c.ended);
  }
}

TEST_F(ChampionshipTest, ABotAtMaxLevelsEndsTheEventAtTheNextStartUp) {
  doubles_.configs->TasksConfigs.Tasks = {DCTask("task", TaskTargetMode::Sort, 3)};
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, 1, 1)};
  Run().Home();
  // At a point per 3 s the bots have 3 points after 10 s, which is the maximum set above. The
  // event still runs on, as the check below shows, until the next run starts up.
  Run().Advance(10s);
  EXPECT_THAT(Run().happened, ElementsAre("started A"));
  Restart().Home();
  // The new run has its own list of happenings, so the start from the first run isn't in it.
  EXPECT_THAT(Run().happened, ElementsAre("ended"));
}

TEST_F(ChampionshipTest, AnEventClosedPastItsEndEndsAtTheNextStartUp) {
  Run().Home();
  *doubles_.network->now += 2h;
  // The end date is expected to be the moment of reopening, two hours after the start, and not the
  // start plus 36 s.
  const UtcTime reopened = *doubles_.network->now;
  Restart().Home();
  EXPECT_THAT(Run().happened, ElementsAre("ended"));
  EXPECT_EQ(Run().Championship().LastPassedEvent()->GetEndDateTime(), reopened);
}

TEST_F(ChampionshipTest, TwoStartsWaitingForTheNetworkDateStartOneEvent) {
  doubles_.network->now.reset();
  // Home and the completed level both try to start an event while there is no network date, so two
  // attempts are left waiting for the same signal.
  Run().Home();
  Run().LevelCompleted();
  EXPECT_TRUE(Run().happened.empty());
  // The provider answers none until its signal has been handled: the date comes with the signal.
  Run().Signals().Fire(GlobalDateTimeUpdated{December(28)});
  Run().Frames(2);
  // The first attempt to go on starts A; the second must find it running and start nothing.
  EXPECT_THAT(Run().happened, ElementsAre("started A"));
  EXPECT_EQ(Run().Championship().CurrentlyRunningEvent()->GetStartDateTime(), December(28));
  EXPECT_THAT(Run().Logged(), Contains("Can't update DC leaderboard bots settings."));
}

// Bots.

TEST_F(ChampionshipTest, BotsGainAtMostTheEventsDurationPerGap) {
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, 24, 1)};
  doubles_.configs->LeaderboardConfig.LeaderboardsUpdateData.BotsStepCooldown = 1;
  Run().Home();
  const UtcTime start = December(28);
  // At a step per hour, 30 h would give 30 points, but one gap counts for no more than the event's
  // 24 h.
  EXPECT_THAT(Places(start + 30h), ElementsAre("1 0 24", "2 1 24", "3 You 0"));
  // The gap is now measured from the previous call, so one more hour adds one point to the 24.
  EXPECT_THAT(Places(start + 31h), ElementsAre("1 0 25", "2 1 25", "3 You 0"));
}

TEST_F(ChampionshipTest, PlacesAreStableAndTheNewPlayerComesFirstAmongEquals) {
  Run().Home();
  const UtcTime start = December(28);
  // With all at 0 points the player leads, and the bots keep their saved order behind.
  EXPECT_THAT(Places(start), ElementsAre("1 You 0", "2 0 0", "3 1 0"));
  auto& save = Run().Get<DCLeaderboardSaveComponent>();
  // A copy is changed and handed back through SaveBot, so that the change reaches the save.
  DCBotLeaderboardSaveData second = save.Bots()[1];
  second.Progress = 1;
  save.SaveBot(second);
  Run().Get<DCLeaderboard>().Disable();
  // A new run has to build its board from the saves. The bot with a point leads, and the player
  // still comes before the bot that is level at 0.
  Restart();
  Run().Get<DCLeaderboard>().Enable();
  EXPECT_THAT(Places(start), ElementsAre("1 1 1", "2 You 0", "3 0 0"));
}

TEST_F(ChampionshipTest, ReTuningSetsEachBotsStepByItsGapToThePlayer) {
  // Re-tuning every hour, a step per half hour: R = 2 steps; complexity 1.5, default step 1; gaps of 4.
  doubles_.configs->LeaderboardConfig.LeaderboardsUpdateData = {1, 0.5f, 4, 4, 2, 0.5f};
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, 24, 1)};
  struct Case {
    float last, player, bot, step;
  };
  // Pace is the player's gain since the last re-tuning divided by R. In the first case it is (2 -
  // 0) / 2 = 1 and the bot leads by 8, more than 4, so its step is 0.5 × 1.5 × 1 = 0.75. In the
  // second it is (10 - 6) / 2 = 2 and the bot trails by 8, which gives 2 × 1.5 × 2 = 6. A gap of 2
  // in the third keeps the default step.
  for (const Case& c : {Case{0, 2, 10, 0.5f * 1.5f},   // far ahead: k 0.5, pace 1
                        Case{6, 10, 2, 2 * 3.0f},      // far behind: k 2, pace 2
                        Case{0, 5, 3, 1},              // near: the default step
                        Case{0, 0, 10, 0.5f * 1}}) {   // no pace: k times the default step
    SCOPED_TRACE(::testing::Message() << "player " << c.player << ", bot " << c.bot);
    run_.reset();
    Run().Home();
    auto& save = Run().Get<DCLeaderboardSaveComponent>();
    // The points are added in two parts with the snapshot in between, so that the gain since the
    // last re-tuning is exactly c.player - c.last.
    save.IncreaseOverallPlayerProgress(c.last);
    save.SaveLastPlayerProgress();
    save.IncreaseOverallPlayerProgress(c.player - c.last);
    DCBotLeaderboardSaveData bot = save.Bots()[0];
    bot.Progress = c.bot;
    save.SaveBot(bot);
    // Re-tuning at the date of the bots' last progress leaves no time in which they could gain
    // points, so the gap stays as the case sets it.
    Leaderboard().UpdateBotsSettings(save.BotsProgressUpdateDateTime());
    EXPECT_FLOAT_EQ(save.Bots()[0].ProgressStep, c.step);
    // The snapshot moves up to the player's present points, from which the next pace is measured.
    EXPECT_FLOAT_EQ(save.PlayerLeaderboardSaveData().LastPlayerProgress, c.player);
  }
}

TEST_F(ChampionshipTest, TheEventsTargetModeDecidesWhichLevelsCount) {
  struct Case {
    TaskTargetMode target;
    GameMode mode;
    bool challenge, timeAttack;
    int points;
  };
  // Sort and Mordane go by the level's mode, even during a challenge. TimeAttack needs an active
  // challenge that is a time attack, Challenges takes an active challenge that isn't one, and
  // AllModes counts a plain level too.
  for (const Case& c : {Case{TaskTargetMode::Sort, GameMode::Sort, false, false, 1},
                        Case{TaskTargetMode::Sort, GameMode::Mordane, false, false, 0},
                        Case{TaskTargetMode::Mordane, GameMode::Mordane, true, false, 1},
                        Case{TaskTargetMode::TimeAttack, GameMode::Sort, true, true, 1},
                        Case{TaskTargetMode::TimeAttack, GameMode::Sort, true, false, 0},
                        Case{TaskTargetMode::Challenges, GameMode::Sort, true, false, 1},
                        Case{TaskTargetMode::Challenges, GameMode::Sort, false, false, 0},
                        Case{TaskTargetMode::AllModes, GameMode::Mordane, false, false, 1}}) {
    SCOPED_TRACE(::testing::Message() << "target " << engine::EnumToName(c.target) << ", mode "
                                      << static_cast<int>(c.mode) << ", challenge " << c.challenge);
    run_.reset();
    doubles_.configs->TasksConfigs.Tasks = {DCTask("task", c.target)};
    doubles_.levels->mode = c.mode;
    doubles_.challenges->active = c.challenge;
    doubles_.challenges->challenge = ChallengeLevelInfo{1, 1, c.timeAttack, c.mode, ChallengeType::LimitedMoves};
    Run().Home();
    Run().LevelCompleted();  // not joined yet: nothing
    Run().Championship().SetPlayerRegisteredOnEvent(true);
    Run().LevelCompleted();
    // Two levels were completed but at most one point is expected, because the first came before
    // the player joined.
    EXPECT_EQ(Run().Get<DCLeaderboardSaveComponent>().PlayerLeaderboardSaveData().OverallPlayerProgress, c.points);
  }
}

TEST_F(ChampionshipTest, OfflineProgressIsCountedOncePerProcess) {
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, 1, 1)};
  Run().Home();
  *doubles_.network->now += 30s;
  Restart().Home();
  const auto& bots = Run().Get<DCLeaderboardSaveComponent>().Bots();
  // 30 s away at a point per 3 s gives 10 points.
  EXPECT_FLOAT_EQ(bots[0].Progress, 10);
  int done = 0;
  *doubles_.network->now += 30s;
  // A second call in the same run adds nothing for the further 30 s, yet it must still call back,
  // since the caller waits for that to go on.
  Leaderboard().TryCalculateBotsOfflineProgress([&done] { ++done; });
  EXPECT_FLOAT_EQ(bots[0].Progress, 10);
  EXPECT_EQ(done, 1);
}

TEST_F(ChampionshipTest, TheSameSeedGivesTheSameBotsAndPlaces) {
  doubles_.configs->BotsConfig.Bots = {{"bot", 1.5f, 1, 1, 1.5f, 0.5f}};
  doubles_.configs->LeaderboardConfig.BotsDistributionList = {{"bot", 5}};
  auto botsOfSeed = [this](std::uint32_t seed) {
    run_.reset();
    // The seed has to be set before Home(), where the event starts and the bots are drawn.
    engine::Random::Shared().InitState(seed);
    Run().Home();
    std::vector<std::string> bots;
    for (const auto& bot : Run().Get<DCLeaderboardSaveComponent>().Bots()) {
      bots.push_back(bot.Id + " " + bot.Name + " " + std::to_string(bot.ProgressMult));
    }
    // The places 30 s later are compared as well, so the bots' progress must repeat along with
    // their names.
    for (const std::string& place : Places(December(28) + 30s)) bots.push_back(place);
    return bots;
  };
  const auto first = botsOfSeed(7);
  EXPECT_EQ(botsOfSeed(7), first);
  EXPECT_NE(botsOfSeed(8), first);
}

TEST_F(ChampionshipTest, BotsDoNotMoveWithoutAStepOfTime) {
  // A step time of 0 gives no number of steps for an hour, so the bots stay at 0 and the setting
  // is logged as an error.
  doubles_.configs->LeaderboardConfig.LeaderboardsUpdateData.BotsStepCooldown = 0;
  Run().Home();
  EXPECT_THAT(Places(December(28) + 1h), ElementsAre("1 You 0", "2 0 0", "3 1 0"));
  EXPECT_THAT(Run().Logged(), Contains(HasSubstr("Configuration error: BotsStepCooldown must be above 0")));
}

TEST_F(ChampionshipTest, AnUnknownBehaviourMakesNoBotsAndASavedBotWithoutOneKeepsItsStep) {
  // "missing" matches no behaviour and gives no bots, while "BOT" matches "bot" ignoring case and
  // gives one. That bot still gets the id "0", so the three that were not made use up no ids.
  doubles_.configs->LeaderboardConfig.BotsDistributionList = {{"missing", 3}, {"BOT", 1}};
  Run().Home();
  auto& save = Run().Get<DCLeaderboardSaveComponent>();
  ASSERT_EQ(save.Bots().size(), 1u);
  EXPECT_EQ(save.Bots()[0].Id, "0");
  // The saved bot now refers to a behaviour that no longer exists; re-tuning must leave its step
  // at 1.
  doubles_.configs->BotsConfig.Bots[0].Id = "renamed";
  Leaderboard().UpdateBotsSettings(December(28));
  EXPECT_FLOAT_EQ(save.Bots()[0].ProgressStep, 1);
  EXPECT_THAT(Run().Logged(), Contains(HasSubstr("No bot behaviour 'missing'")));
}

// Rewards.

TEST_F(ChampionshipTest, TheRewardGoesByPlaceAndTheFirstEntryOfAPlaceCounts) {
  const DCConfigs& c = *doubles_.configs;
  // The set's id matches ignoring case, and of the two entries for place 1 the first, with 30, is
  // taken.
  EXPECT_EQ(c.GetRewardByPlace("REWARDS", 1)->RewardAmount, 30);
  EXPECT_EQ(c.GetRewardByPlace("rewards", 3)->RewardType, RewardType::SortUndo);
  EXPECT_EQ(c.GetRewardByPlace("rewards", 4), nullptr);
  EXPECT_EQ(c.GetRewardByPlace("other", 1), nullptr);
}

TEST_F(ChampionshipTest, TheRewardIsKeptUntilCollectedAcrossARestart) {
  doubles_.configs->LeaderboardConfig.LeaderboardsUpdateData.BotsStepCooldown = 1;  // bots stay at 0
  Run().Home();
  Run().Championship().SetPlayerRegisteredOnEvent(true);
  Run().LevelCompleted();
  // The event ends while a level is being played, so the ended window has to wait and the reward
  // is kept in the save.
  doubles_.status->Set(GameState::LevelStarted);
  Run().Advance(37s);
  EXPECT_THAT(Run().happened, ElementsAre("started A", "ended"));
  ASSERT_TRUE(Run().Championship().PendingReward());
  // One completed level gives the player 1 point against the bots' 0, which is place 1 and its 30
  // coins.
  EXPECT_EQ(Run().Championship().PendingReward()->RewardAmount, 30);
  EXPECT_THAT(doubles_.windows->log, ElementsAre("open started at home", "close started"));  // not the ended one in a level
  doubles_.windows->log.clear();

  doubles_.status->Set(GameState::Initial);
  Restart().Home();
  EXPECT_THAT(doubles_.windows->log, ElementsAre("open ended"));
  // Claiming twice must pay once: the balance below is 30, not 60.
  Run().Signals().Fire<ClaimDCReward>();
  Run().Signals().Fire<ClaimDCReward>();
  Run().Frames(2);
  EXPECT_EQ(doubles_.wallet->balance, 30);
  EXPECT_FALSE(Run().Championship().PendingReward());
  // Marks the window as closed. The log isn't cleared, so its single entry after the restart shows
  // that the window did not open again once the reward was collected.
  doubles_.windows->endedOpen = false;
  Restart().Home();
  EXPECT_THAT(doubles_.windows->log, ElementsAre("open ended"));
}

TEST_F(ChampionshipTest, AnErrorWorkingOutTheRewardLeavesNone) {
  Run().Home();
  // A reward is put in place first, so the test shows that a failed calculation clears an older
  // one and doesn't merely add none.
  Run().Championship().SavePendingReward(Reward{1, RewardType::GoldCoin, 30});
  InGameEventSaveModel unknown;
  unknown.EventId = "gone";
  Run().Championship().SaveLastPassedEvent(unknown);
  Run().Get<DCRewardProvider>().CalculatePlayerReward(December(28));
  EXPECT_FALSE(Run().Championship().PendingReward());
  EXPECT_THAT(Run().Logged(), Contains(HasSubstr("[DailyChampionship] Error with player reward. Message = ")));
}

// Notifications.

TEST_F(ChampionshipTest, OneNotificationAtATimeNamedByTheEvent) {
  // Local time is UTC; notifications are allowed from 9:00 to 21:00. B starts at 22:00: moved to 9:00.
  doubles_.configs->EventsConfigs.Events = {DCEvent("A", 1, kSeconds36, 1), DCEvent("B", 2, kSeconds36, 10)};
  doubles_.deviceClock->Set(December(28, 12h));
  doubles_.notificationsConfig->NotificationsTimeRule = Corvath::Notifications::TimeRule(9h, 21h);
  auto& notifications = Run().Get<DailyChampionshipNotifications>();
  EXPECT_EQ(notifications.PendingType(), DCNotificationType::None);
  Run().Home();
  EXPECT_TRUE(doubles_.notifications->pending.empty());  // the shell has not set up its own yet
  Run().Signals().Fire(NotificationsInitialized{0});
  // The event's timer started before the shell was ready; the pending type was kept, and the
  // signal above now turns it into a notification.
  ASSERT_EQ(doubles_.notifications->pending.size(), 1u);
  const auto end = doubles_.notifications->pending[0];
  EXPECT_EQ(end.Title, "A cup ends");
  EXPECT_EQ(end.Text, "Last call");
  EXPECT_EQ(end.ShowTime, December(28, 12h) + std::chrono::seconds(Run().Get<DCEventTimer>().SecondsLeft()));
  Run().Advance(37s);
  ASSERT_EQ(doubles_.notifications->pending.size(), 1u);
  // The end notification is cancelled when the event ends, and the one for B's start takes the
  // next id.
  EXPECT_THAT(doubles_.notifications->cancelled, ElementsAre(end.Id));
  EXPECT_EQ(doubles_.notifications->pending[0].Title, "B cup starts");
  // The event's name goes into the title alone; the text keeps its placeholder as written.
  EXPECT_EQ(doubles_.notifications->pending[0].Text, "Join {0}");
  EXPECT_EQ(doubles_.notifications->pending[0].Id, end.Id + 1);
  // B's cooldown of 10 h from shortly after 12:00 ends at about 22:00, past the allowed 21:00, so
  // the time moves to 9:00 on the 29th.
  EXPECT_EQ(doubles_.notifications->pending[0].ShowTime, December(29, 9h));
}

// Windows.

TEST_F(ChampionshipTest, TheWindowCommandsOpenByTheirConditions) {
  struct Case {
    const char* name;
    bool consent, registered, shown;
    GameState status;
    std::vector<std::string> home, level;
    int analytics;
  };
  const std::vector<std::string> none;
  const std::vector<std::string> fromGame{"open started from game"};
  // The lists hold what the home command and the level command should open. Consent matters for
  // the first alone, and so does being at home; a joined player or a window already shown stops
  // both.
  for (const Case& c : {Case{"at home", true, false, false, GameState::AtHomeScreen, {"open started at home"}, fromGame, 0},
                        Case{"no consent", false, false, false, GameState::AtHomeScreen, none, {"open started from game"}, 0},
                        Case{"joined", true, true, false, GameState::AtHomeScreen, none, none, 1},
                        Case{"shown", true, false, true, GameState::Initial, none, none, 1},
                        Case{"in a level", true, false, false, GameState::LevelStarted, none, {"open started from game"}, 0}}) {
    SCOPED_TRACE(c.name);
    run_.reset();
    Run().Home();
    doubles_.consent->consent = c.consent;
    doubles_.status->Set(c.status);
    Run().Championship().SetPlayerRegisteredOnEvent(c.registered);
    Run().Championship().SetIsEventStartedPopupShowed(c.shown);
    int analytics = 0;
    auto counting = Run().Signals().Subscribe<LevelStartedAnalyticsSignal>([&analytics] { ++analytics; });
    // Home() may already have opened the window, so its traces are removed before the command is
    // tried.
    doubles_.windows->log.clear();
    doubles_.windows->startedOpen = false;
    RunCommand<TryOpenAtHomeScreenDCEventStartedWindowCommand>();
    EXPECT_EQ(doubles_.windows->log, c.home);
    doubles_.windows->log.clear();
    doubles_.windows->startedOpen = false;
    // Puts the shown flag back to the case's value, because an opening at home may have changed
    // it.
    Run().Championship().SetIsEventStartedPopupShowed(c.shown);
    RunCommand<TryOpenAtLevelStartDCEventStartedWindowCommand>();
    RunCommand<TryOpenAtLevelStartDCEventStartedWindowCommand>();  // a second level start: no second window
    EXPECT_EQ(doubles_.windows->log, c.level);
    // Two level starts were run: with the window opened neither reports the start, and without it
    // both do, which makes 1 × 2 = 2.
    EXPECT_EQ(analytics, c.analytics * 2);
    // The doubles outlast this case's run, so the next case would otherwise begin with this one's
    // status.
    doubles_.status->Set(GameState::AtHomeScreen);
  }
}

TEST_F(ChampionshipTest, TheEndedWindowOpensOnlyForAJoinedPlayerAtHomeOrAtALevelsEnd) {
  struct Case {
    GameState status;
    bool registered;
    bool opens;
  };
  for (const Case& c : {Case{GameState::LevelCompleting, true, true}, Case{GameState::LevelCompleted, true, true},
                        Case{GameState::AtHomeScreen, true, true}, Case{GameState::LevelStarted, true, false},
                        Case{GameState::AtHomeScreen, false, false}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.status) << " registered " << c.registered);
    run_.reset();
    doubles_.windows->log.clear();
    doubles_.windows->endedOpen = false;
    Run().Home();
    Run().Championship().SetPlayerRegisteredOnEvent(c.registered);
    // Ending the event during a level keeps the window from opening by itself, so what opens below
    // comes from the command run under the case's status.
    doubles_.status->Set(GameState::LevelStarted);
    Run().Advance(37s);
    doubles_.status->Set(c.status);
    doubles_.windows->log.clear();
    RunCommand<TryOpenDCEventEndedWindowCommand>();
    EXPECT_EQ(doubles_.windows->log.size() == 1, c.opens);
  }
}

// Configuration, dates and the bar.

TEST_F(ChampionshipTest, EventAndTaskIdsMatchExactlyRewardSetsIgnoringCase) {
  const DCConfigs& c = *doubles_.configs;
  // "a" finds nothing by the exact lookup, but finds A through the one that ignores case.
  EXPECT_NE(c.GetEventConfigById("A"), nullptr);
  EXPECT_EQ(c.GetEventConfigById("a"), nullptr);
  EXPECT_NE(c.FindEventConfigIgnoringCase("a"), nullptr);
  EXPECT_EQ(c.GetTaskConfigById("TASK"), nullptr);
  EXPECT_NE(c.GetRewardConfig("Rewards"), nullptr);
}

TEST(DCLeaderboardDatesTest, DatesAreWrittenAsTheUsGeneralPattern) {
  EXPECT_EQ(DCLeaderboardDates::Format(DCLeaderboardDates::Empty()), "1/1/0001 12:00:00 AM");
  // 13:05:09 becomes 1:05:09 PM: the hour has no leading zero, while minutes and seconds keep two
  // digits. Midnight reads as 12:00:00 AM.
  const UtcTime afternoon = December(28, 13h + 5min + 9s);
  EXPECT_EQ(DCLeaderboardDates::Format(afternoon), "12/28/2026 1:05:09 PM");
  EXPECT_EQ(DCLeaderboardDates::Parse("12/28/2026 1:05:09 PM"), afternoon);
  EXPECT_EQ(DCLeaderboardDates::Parse("12/28/2026 12:00:00 AM"), December(28));
  // Text that can't be read gives the empty date and not an error.
  EXPECT_EQ(DCLeaderboardDates::Parse("not a date"), DCLeaderboardDates::Empty());
}

TEST_F(ChampionshipTest, TheBarShowsForARunningEventTheJoinedPlayerOrEveryoneSees) {
  Run().Home();
  DCChampionshipBar bar(Run().Shared<DCSaveableComponent>(), doubles_.configs);
  EXPECT_FALSE(bar.IsBarActive());
  doubles_.configs->SetShowLeaderboardBarIfPlayerNotRegistered(true);
  EXPECT_TRUE(bar.IsBarActive());
  // The setting is switched off again so that the next check depends on the player having joined.
  doubles_.configs->SetShowLeaderboardBarIfPlayerNotRegistered(false);
  Run().Championship().SetPlayerRegisteredOnEvent(true);
  EXPECT_TRUE(bar.IsBarActive());
  Run().Advance(37s);
  // The player is still registered, but without a running event the bar stays hidden.
  EXPECT_FALSE(bar.IsBarActive());
}

}  // namespace
}  // namespace Game
