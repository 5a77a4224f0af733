/*
 * Exercises the level provider together with the player data that reads from it, using a test
 * builder, a test challenge source and a scheduler that counts save requests. The tests load a
 * record straight into the provider, then drive it through direct calls and through signals on one
 * shared bus, and read back the counters, the built level and the save requests. The challenge
 * double is shared state: setting it active changes which number the provider reports and whether
 * a move is stored, so a test that needs plain play again has to clear the flag first.
 */
#include "game/Shared/LevelProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/async/testing/LogCapture.h"
#include "framework/Game/Flow/FlowSignals.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/GameStatusProvider.h"
#include "game/Shared/InGamePlayerData.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/testing/TestLevelParts.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;
using testing::TestChallenges;
using testing::TestLevelBuilder;

// Wires one provider and one player data object to the same bus and challenge double, so a signal
// fired in a test reaches both. No save file is involved: records go in through Load and come out
// through Serialize.
class LevelProviderTest : public ::testing::Test {
 protected:
  // The signals are declared before the player data is initialized, since it follows level starts,
  // completions and failures on this bus. The status change may be fired with nobody listening,
  // hence the optional subscriber.
  LevelProviderTest() {
    signals_->DeclareSignal<LevelStarted>();
    signals_->DeclareSignal<LevelCompleting>();
    signals_->DeclareSignal<LevelFailing>();
    signals_->DeclareSignal<GameStatusChanged>().OptionalSubscriber();
    playerData_->Initialize();
  }

  // The record a save would hand over.
  void Load(int mordane, int sort, GameMode mode, int mordaneAttempts = 0, int sortAttempts = 0) {
    // Deserialize is called directly with an empty save time, so loading again within a test
    // replaces both counters, the mode and the attempts. Attempts left out of the call are loaded
    // as 0.
    LevelSave save;
    save.MordaneLevel = mordane;
    save.SortLevel = sort;
    save.Mode = mode;
    save.MordaneAttemptsCount = mordaneAttempts;
    save.SortAttemptsCount = sortAttempts;
    provider_->Deserialize(save, {});
  }
  // The order is shapes first, sort second, which is what the Pair matchers below rely on.
  std::pair<int, int> Counters() {
    return {provider_->CurrentMordaneLevelNumber().Get(), provider_->CurrentSortLevelNumber().Get()};
  }

  // Members are initialized in declaration order, so the parts come first and the pointers below
  // share their objects. A test changes a double through these pointers and the provider sees the
  // change.
  testing::LevelProviderParts parts_;
  std::shared_ptr<engine::SignalBus> signals_ = parts_.signals;
  std::shared_ptr<TestLevelBuilder> builder_ = parts_.builder;
  std::shared_ptr<TestChallenges> challenges_ = parts_.challenges;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> scheduler_ =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  // The services only count the save requests here, which lets a test tell a requested save from a
  // mere change of state.
  std::shared_ptr<LevelProvider> provider_ = parts_.Make(Corvath::Saves::testing::DetachedServices(scheduler_));
  engine::DiContainer container_;
  // The same challenge double is passed twice to the player data below, so its timeAttackLevel and
  // its active challenge can be set in one place.
  std::shared_ptr<GameStatusProvider> status_ = std::make_shared<GameStatusProvider>(container_, signals_);
  std::shared_ptr<InGamePlayerData> playerData_ =
      std::make_shared<InGamePlayerData>(signals_, provider_, challenges_, status_, challenges_);
};

// The overall number adds the counters and takes off 3: a new player has 1 + 1 + 1 - 3 = 0 levels
// behind them. Before any level has started, the last played mode is "AppStart" with level -1.
TEST_F(LevelProviderTest, ANewPlayerStartsAtTheFirstLevelOfEveryMode) {
  provider_->PrepareInitial();
  EXPECT_EQ(provider_->CurrentMode(), GameMode::Mordane);
  EXPECT_EQ(provider_->CurrentLevel()->Config()->LevelId, "Mordane_1");
  EXPECT_EQ(provider_->CurrentLevelNumber(), 1);
  EXPECT_TRUE(provider_->IsTutorialLevel());
  EXPECT_EQ(playerData_->GetOverallLevelNum(), 0);
  EXPECT_EQ(playerData_->LastPlayedMode(), "AppStart");
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), -1);
  signals_->Fire<Flow::SwitchToSort>();
  EXPECT_EQ(provider_->CurrentLevelNumber(), 1);
  EXPECT_THAT(Counters(), Pair(1, 1));
}

// Which number the provider reports and which counter MoveTo stores into, per mode and challenge.
TEST_F(LevelProviderTest, LevelNumbersAndTheirStorageFollowTheModeAndTheChallenge) {
  // In the challenge values the second number is the level to build and the third marks a time
  // attack. The counters 4 and 9 differ from 12 and 6, so each reported number shows which source
  // it came from.
  const struct {
    const char* name;
    GameMode mode;
    std::optional<ChallengeLevelInfo> challenge;
    int reported;      // CurrentLevelNumber with the counters at shapes 4, sort 9
    int mordaneAfter;  // the counters after MoveTo(20)
    int sortAfter;
  } cases[] = {
      {"shapes", GameMode::Mordane, std::nullopt, 4, 20, 9},
      {"sort", GameMode::Sort, std::nullopt, 9, 4, 20},
      {"no mode", GameMode::Undefined, std::nullopt, 9, 4, 9},
      {"shapes challenge", GameMode::Mordane, ChallengeLevelInfo{3, 12, false}, 12, 4, 9},
      {"sort challenge", GameMode::Sort, ChallengeLevelInfo{3, 12, false}, 12, 4, 9},
      {"time attack", GameMode::Sort, ChallengeLevelInfo{2, 12, true}, 6, 4, 9},
      {"time attack in shapes", GameMode::Mordane, ChallengeLevelInfo{2, 12, true}, 12, 4, 9},
  };
  // Only the time attack row in sort mode reports this 6. In shapes mode the same kind of
  // challenge reports its own level number, 12.
  challenges_->timeAttackLevel = 6;
  for (const auto& c : cases) {
    // The challenge of the row before has to end before the record is loaded, and the load puts
    // the counters back to 4 and 9 after that row's MoveTo(20).
    challenges_->active = false;
    Load(4, 9, c.mode);
    if (c.challenge) challenges_->Start(*c.challenge);
    EXPECT_EQ(provider_->CurrentLevelNumber(), c.reported) << c.name;
    // The request count runs on across the rows, so each row compares with its own starting value.
    // One save is requested even when the move changes no counter.
    const int saves = scheduler_->requests;
    provider_->MoveTo(20);
    EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), 20) << c.name;
    EXPECT_EQ(builder_->built.back().second, c.mode) << c.name;
    EXPECT_EQ(scheduler_->requests, saves + 1) << c.name;
    EXPECT_THAT(Counters(), Pair(c.mordaneAfter, c.sortAfter)) << c.name;
  }
}

// Two moves take the sort counter from 7 to 9 and the session count to 2. Switching to shapes sets
// the session count back to 0 but leaves both counters alone.
TEST_F(LevelProviderTest, MovingOnCountsTheSessionAndASwitchStartsItAgain) {
  Load(2, 7, GameMode::Sort);
  EXPECT_FALSE(provider_->IsTutorialLevel());
  provider_->MoveToNext();
  provider_->MoveToNext();
  EXPECT_THAT(Counters(), Pair(2, 9));
  EXPECT_EQ(provider_->CurrentSessionPlayedLevelsCount(), 2);
  EXPECT_EQ(provider_->GetLevelByNumber(30)->LevelNumber(), 30);  // changes nothing
  EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), 9);

  signals_->Fire<Flow::SwitchToMordane>();
  EXPECT_EQ(provider_->CurrentMode(), GameMode::Mordane);
  EXPECT_EQ(provider_->CurrentLevel()->Config()->LevelId, "Mordane_2");
  EXPECT_EQ(provider_->CurrentSessionPlayedLevelsCount(), 0);
  EXPECT_FALSE(provider_->IsTutorialLevel());  // shapes level 2
  EXPECT_EQ(playerData_->GetOverallLevelNum(), 2 + 9 + 1 - 3);

  // The challenge builds level 40, so moving on builds 41, while the stored counters stay at 2 and
  // 9.
  challenges_->Start({5, 40, false});
  provider_->MoveToNext();
  EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), 41);
  EXPECT_THAT(Counters(), Pair(2, 9));
}

// The first move takes sort from one below the maximum to the maximum, and the second must leave
// it there, because adding 1 would overflow a signed integer. The shapes counter starts at the
// maximum and is checked after the switch.
TEST_F(LevelProviderTest, MovingOnFromTheLargestLevelNumberStaysThere) {
  constexpr int kMax = std::numeric_limits<std::int32_t>::max();
  Load(kMax, kMax - 1, GameMode::Sort);
  provider_->MoveToNext();
  provider_->MoveToNext();
  EXPECT_THAT(Counters(), Pair(kMax, kMax));
  EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), kMax);
  signals_->Fire<Flow::SwitchToMordane>();
  provider_->MoveToNext();
  EXPECT_THAT(Counters(), Pair(kMax, kMax));
  EXPECT_EQ(playerData_->GetOverallLevelNum(), kMax) << "the sum of the counters stops at the top too";
}

// Sort has two tutorial levels, so level 2 is still one and level 3 is not. The undefined mode
// reports a count of 1.
TEST_F(LevelProviderTest, TutorialLevelsPerMode) {
  Load(1, 2, GameMode::Sort);
  EXPECT_TRUE(provider_->IsTutorialLevel());
  EXPECT_EQ(provider_->TutorialLevelsCount(), 2);
  Load(1, 3, GameMode::Sort);
  EXPECT_FALSE(provider_->IsTutorialLevel());
  Load(1, 3, GameMode::Undefined);
  EXPECT_EQ(provider_->TutorialLevelsCount(), 1);
}

// The first completion comes during a challenge and leaves the 5 sort attempts alone. The second
// comes in plain play and clears them, but not the 4 shapes attempts, as only the mode being
// played is reset.
TEST_F(LevelProviderTest, ACompletedLevelResetsTheModesAttemptsOutsideChallenges) {
  Load(3, 3, GameMode::Sort, 4, 5);
  challenges_->Start({1, 3, false});
  signals_->Fire<LevelCompleted>();
  EXPECT_EQ(provider_->SortAttemptsCount(), 5);
  challenges_->active = false;
  signals_->Fire<LevelCompleted>();
  EXPECT_EQ(provider_->SortAttemptsCount(), 0);
  EXPECT_EQ(provider_->MordaneAttemptsCount(), 4);
  EXPECT_EQ(scheduler_->requests, 0);  // the reset goes out with the next save
  EXPECT_EQ(provider_->Serialize().MordaneAttemptsCount, 4);
}

TEST_F(LevelProviderTest, AChallengeLevelIsPreparedForItsNumber) {
  Load(3, 3, GameMode::Mordane);
  challenges_->Start({2, 17, false});
  // The capture is opened at Info level before the call so that it holds the progress line.
  // Contains compares whole entries, so the logged line must be exactly this text, colour tags
  // included.
  engine::testing::LogCapture log(engine::LogLevel::Info);
  provider_->PrepareChallengeLevel();
  EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), 17);
  EXPECT_THAT(log.Lines(), Contains("<color=yellow>17</color>"));
}

TEST_F(LevelProviderTest, AnUnbuildableSavedLevelKeepsTheSavedProgress) {
  // The builder has to refuse level 8 before the load, since loading is what builds the level.
  builder_->unbuildable = {8};
  engine::testing::LogCapture errors;
  Load(2, 8, GameMode::Sort, 1, 6);
  EXPECT_EQ(provider_->CurrentLevel(), nullptr);
  EXPECT_THAT(errors.Lines(), Contains(HasSubstr("The saved level 8 of Sort cannot be built")));
  // With no level built, the record is still written from the counters, the mode and the attempts,
  // so a save made in this state loses no progress.
  const LevelSave saved = provider_->Serialize();
  EXPECT_EQ(saved.SortLevel, 8);
  EXPECT_EQ(saved.MordaneLevel, 2);
  EXPECT_EQ(saved.Mode, GameMode::Sort);
  EXPECT_EQ(saved.SortAttemptsCount, 6);
  EXPECT_FALSE(provider_->IsTutorialLevel());

  builder_->unbuildable.clear();  // the configuration came back
  // The switch names the mode that is already current, and it still has to build the level, now
  // that number 8 can be built.
  signals_->Fire<Flow::SwitchToSort>();
  EXPECT_EQ(provider_->CurrentLevel()->LevelNumber(), 8);
}

TEST_F(LevelProviderTest, TheLastPlayedLevelFollowsModesChallengesAndTheTimeAttack) {
  Load(5, 9, GameMode::Sort);
  signals_->Fire<LevelStarted>();
  EXPECT_EQ(playerData_->LastPlayedMode(), "Sort");
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), 9);

  // In a plain challenge the last played number is the first value, 4, and not the level built for
  // it, 30.
  challenges_->Start({4, 30, false});
  signals_->Fire<LevelCompleting>();
  EXPECT_EQ(playerData_->LastPlayedMode(), "Challenges");
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), 4);

  challenges_->Start({1, 30, true});
  challenges_->timeAttackLevel = 12;
  // The status is set to a running level before the failure is fired, so this failure counts as
  // one in play and records the time attack's own number, 12.
  status_->UpdateStatusTo(GameStatus{GameState::LevelStarted});
  signals_->Fire<LevelFailing>();
  EXPECT_EQ(playerData_->LastPlayedMode(), "TimeAttack");
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), 12);
  playerData_->OnTimeAttackLevelCompleting();
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), 12);

  // Giving up in the level-failed window: the status is already final.
  challenges_->active = false;
  status_->UpdateStatusTo(GameStatus{GameState::ReviveOffered});
  // With the challenge already inactive, this failure must not overwrite the recorded mode with
  // "Sort".
  signals_->Fire<LevelFailing>();
  EXPECT_EQ(playerData_->LastPlayedMode(), "TimeAttack");
  playerData_->OnChallengeCompleted();  // the challenge stays known after it ended
  EXPECT_EQ(playerData_->LastPlayedMode(), "Challenges");
  EXPECT_EQ(playerData_->LastPlayedLevelNum(), 1);
}

}  // namespace
}  // namespace Game
