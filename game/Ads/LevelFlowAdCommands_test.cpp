// The level loop's ad steps: placements, levels and the banner thresholds.
#include "game/Ads/LevelFlowAdCommands.h"

#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "framework/Scripts/Context/testing/TestApp.h"
#include "game/Ads/MrecCommands.h"
#include "game/Ads/testing/AdBreakDoubles.h"

namespace Game::Ads {
namespace {

using testing::FixedAdLevelState;
using testing::RecordingAdvertiser;

// Gives the mode counters different values (7, 12 and 4), so that an assertion shows which one was
// picked. The sort and the current number share 12.
AdLevelState State(GameMode mode, std::optional<ChallengeLevelInfo> challenge = std::nullopt, bool active = false) {
  AdLevelState state;
  state.Mode = mode;
  state.ChallengeActive = active;
  state.Challenge = challenge;
  state.CurrentLevelNumber = 12;
  state.MordaneLevelNumber = 7;
  state.SortLevelNumber = 12;
  state.TimeAttackLevelNumber = 4;
  return state;
}

TEST(AdLevelStateTest, ThePrefixAndTheInterstitialLevelFollowTheChallengeBeingPlayed) {
  const ChallengeLevelInfo timeAttack{9, 30, true};
  const ChallengeLevelInfo challenge{9, 30, false};
  struct Case {
    const char* name;
    AdLevelState state;
    std::string prefix;
    int level;
  };
  // The active flag decides first. A running time attack takes its own counter, 4, and not the 9
  // of the challenge info, while an ordinary challenge takes that 9. A challenge still unknown
  // falls back to 12, and info left over from an old challenge changes nothing once the flag is
  // off.
  const Case cases[] = {
      {"shapes", State(GameMode::Mordane), "Mordane", 12},
      {"sort", State(GameMode::Sort), "Sort", 12},
      {"time attack", State(GameMode::Sort, timeAttack, true), "TimeAttack", 4},
      {"challenge", State(GameMode::Mordane, challenge, true), "Challenges", 9},
      {"challenge not known yet", State(GameMode::Sort, std::nullopt, true), "Challenges", 12},
      {"an old challenge no longer running", State(GameMode::Sort, timeAttack, false), "Sort", 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.state.ModePrefix(), c.prefix) << c.name;
    EXPECT_EQ(c.state.InterstitialLevel(), c.level) << c.name;
  }
}

class LevelFlowAdCommandsTest : public ::testing::Test {
 protected:
  // Used as Command<T>().Execute(), the command is a temporary that dies at the end of the
  // statement while its task still waits for the ad. That holds because Execute reads its members
  // before the co_await and none after it; a member read added behind the wait would touch a
  // destroyed object.
  template <class T>
  T Command() {
    T command;
    command.Inject(advertiser_, levels_, statistics_);
    return command;
  }

  // Members are built in the order they are declared: the app has to exist before the statistics,
  // and the signal bus before the statistics that take it.
  Corvath::Core::testing::TestApp app_;  // the sessions count is a preference
  std::shared_ptr<RecordingAdvertiser> advertiser_ = std::make_shared<RecordingAdvertiser>();
  std::shared_ptr<FixedAdLevelState> levels_ = std::make_shared<FixedAdLevelState>();
  std::shared_ptr<engine::SignalBus> signals_ = std::make_shared<engine::SignalBus>();
  std::shared_ptr<PlayerStatistics> statistics_ = std::make_shared<PlayerStatistics>(signals_);
};

TEST_F(LevelFlowAdCommandsTest, EachInterstitialStepAsksForItsPlacementAndWaitsForTheAd) {
  levels_->state = State(GameMode::Sort, ChallengeLevelInfo{9, 30, true}, true);
  engine::Task<void> failed = Command<ShowLevelFailedAdCommand>().Execute();
  ASSERT_EQ(advertiser_->fullScreen.size(), 1u);
  EXPECT_EQ(advertiser_->fullScreen[0].placement, "TimeAttackLevelFailed");
  EXPECT_EQ(advertiser_->fullScreen[0].level, 4);
  EXPECT_EQ(advertiser_->fullScreen[0].mode, "TimeAttack");
  // The recording advertiser keeps the ad open until End is called, so the step must still be
  // waiting here. NotAvailable then finishes it just as a watched ad would, because the step drops
  // the result.
  EXPECT_FALSE(failed.IsDone());
  advertiser_->End(Corvath::Ads::AdResult::NotAvailable);
  EXPECT_TRUE(failed.IsDone());

  levels_->state = State(GameMode::Mordane);
  const std::vector<std::pair<engine::Task<void>, std::string>> runs = [&] {
    std::vector<std::pair<engine::Task<void>, std::string>> all;
    // The task argument is evaluated before the body runs, so the step has already opened its ad
    // when End closes it. Each run thus leaves no ad open for the next one.
    const auto run = [&](engine::Task<void> task, std::string expected) {
      advertiser_->End(Corvath::Ads::AdResult::Watched);
      all.emplace_back(std::move(task), std::move(expected));
    };
    run(Command<ShowLevelCompletedAdCommand>().Execute(), "MordaneLevelComplete");
    run(Command<ShowRestartAdCommand>().Execute(), "MordaneRestart");
    run(Command<ShowHomeAdCommand>().Execute(), "MordaneHome");
    run(Command<ShowSettingsAdCommand>().Execute(), "MordaneSettings");
    run(Command<ShowAppStartAdCommand>().Execute(), "MordaneAppStart");
    return all;
  }();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_TRUE(runs[i].first.IsDone());
    // Entry 0 is the failed-level request from the first half of the test, so the run at index i
    // is found at i + 1.
    EXPECT_EQ(advertiser_->fullScreen[i + 1].placement, runs[i].second);
  }
}

TEST_F(LevelFlowAdCommandsTest, TheBannerIsAskedPastAnyLevelThresholdAndAlwaysWithTheSortLevel) {
  auto configs = std::make_shared<Corvath::Ads::AdsConfigs>();
  configs->General.LevelToShowBanner = 5;
  configs->General.ChallengesLevelToShowAd = 2;
  struct Case {
    const char* name;
    int shapes;
    int sort;
    int timeAttack;
    std::optional<ChallengeLevelInfo> challenge;
    bool switchedOn;
    bool asked;
  };
  // With thresholds of 5 and 2, the pairs around each limit show the strict comparison: sort level
  // 5 is refused and 6 passes, challenge 2 is refused and 3 passes. In the challenge rows the
  // other counters stay at 1, so only the challenge can be the cause.
  const Case cases[] = {
      {"shapes past it, sort far below (the facade then refuses)", 60, 1, 1, std::nullopt, true, true},
      {"sort past it", 1, 6, 1, std::nullopt, true, true},
      {"sort at it", 1, 5, 1, std::nullopt, true, false},
      {"time attack past it", 1, 1, 6, std::nullopt, true, true},
      {"a challenge past its own threshold", 1, 1, 1, ChallengeLevelInfo{3, 1, false}, true, true},
      {"a challenge at its threshold", 1, 1, 1, ChallengeLevelInfo{2, 1, false}, true, false},
      {"banner switched off", 60, 60, 60, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    configs->General.ShowBanner = c.switchedOn;
    // A challenge in the row also switches the active flag on; the mode stays Mordane, so a
    // changed prefix can only come from the challenge.
    AdLevelState state = State(GameMode::Mordane, c.challenge, c.challenge.has_value());
    state.MordaneLevelNumber = c.shapes;
    state.SortLevelNumber = c.sort;
    state.TimeAttackLevelNumber = c.timeAttack;
    levels_->state = state;
    // Cleared for each row, so the count below is 0 or 1 for this row alone.
    advertiser_->banners.clear();
    ShowLevelBannerCommand command;
    command.Inject(configs, advertiser_, levels_);
    engine::Task<void> run = command.Execute();
    ASSERT_EQ(advertiser_->banners.size(), c.asked ? 1u : 0u) << c.name;
    if (!c.asked) continue;
    // The first row passes because of level 60, yet the number handed over is the sort level, 1.
    EXPECT_EQ(advertiser_->banners[0].level, c.sort) << c.name;
    EXPECT_EQ(advertiser_->banners[0].placement, c.challenge ? "ChallengesLevel" : "MordaneLevel") << c.name;
  }
  ShowHomeWindowBannerCommand home;
  home.Inject(configs, advertiser_, levels_);
  // The last row left its counters of 60 in the level state but had the banner switched off.
  // Switching it on is enough for the home banner to be asked for, and its placement carries no
  // mode prefix.
  configs->General.ShowBanner = true;
  engine::Task<void> run = home.Execute();
  EXPECT_EQ(advertiser_->banners.back().placement, "HomeWindow");
}

TEST_F(LevelFlowAdCommandsTest, TheMediatorChoiceHearsTheModeAndEveryLevelCounter) {
  signals_->DeclareSignal<Corvath::Ads::UpdateAdMediatorProvider>();
  std::vector<Corvath::Ads::UpdateAdMediatorProvider> fired;
  const engine::Subscription subscription = signals_->Subscribe<Corvath::Ads::UpdateAdMediatorProvider>(
      [&](const Corvath::Ads::UpdateAdMediatorProvider& signal) { fired.push_back(signal); });
  UpdateAdMediatorProviderCommand command;
  command.Inject(signals_, levels_);
  // The challenge changes only the mode text. Its number 3 turns up in none of the counters, which
  // stay 12, 7 and 4.
  levels_->state = State(GameMode::Mordane, ChallengeLevelInfo{3, 1, false}, true);
  engine::Task<void> run = command.Execute();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].SortLevelNumber, 12);
  EXPECT_EQ(fired[0].MordaneLevelNumber, 7);
  EXPECT_EQ(fired[0].TimeAttackLevelNumber, 4);
  EXPECT_EQ(fired[0].CurrentMode, "Challenges");
}

TEST_F(LevelFlowAdCommandsTest, TheMediumRectangleIsShownForTheSortLevelAndHiddenByItsCommand) {
  auto configs = std::make_shared<Corvath::Ads::AdsConfigs>();
  levels_->state = State(GameMode::Mordane);
  ShowMRecCommand show;
  // An empty list leaves that dependency null. Showing needs just the advertiser and the level
  // state, so the configs have no say here, and the level sent is the sort level 12 although the
  // mode is Mordane with 7.
  show.Inject({configs}, {}, {advertiser_}, {}, {levels_});
  engine::Task<void> shown = show.Execute();
  ASSERT_EQ(advertiser_->mrecs.size(), 1u);
  EXPECT_EQ(advertiser_->mrecs[0].placement, "default");
  EXPECT_EQ(advertiser_->mrecs[0].level, 12);
  HideMRecCommand hide;
  hide.Inject(advertiser_);
  engine::Task<void> hidden = hide.Execute();
  EXPECT_FALSE(advertiser_->mrecVisible);
}

}  // namespace
}  // namespace Game::Ads
