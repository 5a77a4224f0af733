/*
 * Tests the boost button in a real scene, with fakes for its rewards and challenge services. Each
 * test adjusts the fakes, calls Start to inject them and run a frame, then reads the label, the
 * button state and the fakes' counters. The fixture's constructor already builds one button; the
 * table test builds a fresh one for each case because a button can be used only once. An ad stays
 * pending until a test sets its result, which lets the tests look at the button while the ad is
 * running.
 */
#include "game/Shared/Views/Buttons/BoostCoinsButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/objects/GameObject.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"

namespace Game {
namespace {

// A reward whose ad answers when the test says.
template <class Base>
class FakeReward : public Base {
 public:
  // The parameter shadows the member of the same name, so the initializer reads as
  // member(parameter).
  explicit FakeReward(std::int32_t coins) : coins(coins) {}
  std::int32_t Reward() const override { return coins; }
  Game::CoinSource CoinSource() const override { return CoinSource::BoostCoins; }
  bool Applied() const override { return false; }
  bool Calculated() const override { return calculated > 0; }
  const std::string& AdditionalSourceInfo() const override { return info_; }
  void Apply() override {}
  std::int32_t Calculate() override {
    // Counts calls, so a test can prove that the reward not chosen was never asked for its amount.
    ++calculated;
    return coins;
  }
  void NotApply() override {}
  void Increase(std::int32_t) override {}
  engine::Task<bool> WatchAdToApply() override {
    ++watches;
    // The task stays pending until a test sets a result on answer, so a second call can be made
    // while the first still waits.
    return answer.Task();
  }

  std::int32_t coins;
  int calculated = 0;
  int watches = 0;
  engine::TaskCompletionSource<bool> answer;

 private:
  std::string info_;
};

// Derives its coins from the stars it is given, so the label reveals whether SetStars ran before
// Calculate: 3 stars give 30 coins, while a missed call would leave 0.
class FakeStarsReward final : public FakeReward<IStarsCoinsReward> {
 public:
  FakeStarsReward() : FakeReward(0) {}
  void SetStars(std::int32_t value) override {
    stars = value;
    coins = 10 * value;
  }
  // Empty until SetStars is called, which tells "never asked" apart from "asked with 0 stars".
  std::optional<std::int32_t> stars;
};

// One object plays all four challenge services, so the configuration, stars, saved entries and
// current challenge of a test are set in one place.
class FakeChallenges final : public IChallengeRewardsConfig,
                             public IChallengeStarsStatus,
                             public IChallengesSaver,
                             public IChallengesLevelProvider {
 public:
  bool UseBoostCoinsReward() const override { return useBoost; }
  std::int32_t CurrentChallengeStars() const override { return stars; }
  std::vector<ChallengeSaveData>& Challenges() override { return entries; }
  void SaveLastExistedSaveChallenge() override { ++saves; }
  bool Active() const override { return current.has_value(); }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override { return current; }

  bool useBoost = false;
  std::int32_t stars = 3;
  std::vector<ChallengeSaveData> entries;
  // Counts saves instead of writing anything; a marked entry should come with exactly one.
  int saves = 0;
  // The current challenge is number 5 by default, so entries numbered 5 match it and those
  // numbered 7 do not.
  std::optional<ChallengeLevelInfo> current = ChallengeLevelInfo{.LevelNumber = 5};
};

class BoostCoinsButtonTest : public ::testing::Test, protected testing::HomeViewsFixture {
 protected:
  BoostCoinsButtonTest() {
    // The button subscribes only to a declared signal, so without this line the availability test
    // would see no change after firing.
    Signals().DeclareSignal<Corvath::Ads::RewardedAdAvailabilityChanged>().OptionalSubscriber();
    Build();
  }

  // A new button, not started.
  void Build() {
    engine::RectTransform& rect = Scene().Add("Boost", {0, 0, 300, 120});
    engine::GameObject& object = rect.GetGameObject();
    // Kept inactive so that the component does not start before Start has injected its services.
    object.SetActive(false);
    button = &object.AddComponent<engine::Button>();
    group = &object.AddComponent<engine::CanvasGroup>();
    fader = &object.AddComponent<AlphaFader>();
    fader->Fade().SetTiming(0.3f, engine::Ease::Linear);
    text = &Scene().AddWith<engine::Text>("Coins", {0, 0, 300, 120}, &rect);
    // A placeholder that survives only if the button finds no reward to show.
    text->SetText("+?");
    boost = &object.AddComponent<BoostCoinsButton>();
    boost->SetParts(button, text, fader);
    // Reset with each new button, since the table test builds several within one test.
    used = 0;
    boost->Used().AddListener([this] { ++used; });
  }

  // Starts the button with the services bound; a null pointer leaves that service unbound.
  void Start(const std::shared_ptr<FakeChallenges>& bound, bool starsRewardBound = true) {
    std::vector<std::shared_ptr<IStarsCoinsReward>> starsList;
    if (starsRewardBound) starsList.push_back(starsReward);
    std::vector<std::shared_ptr<IChallengeRewardsConfig>> config;
    std::vector<std::shared_ptr<IChallengeStarsStatus>> stars;
    std::vector<std::shared_ptr<IChallengesSaver>> saver;
    std::vector<std::shared_ptr<IChallengesLevelProvider>> levels;
    // The same object goes into all four lists; when it is null they stay empty, which is how the
    // button sees an absent challenge feature.
    if (bound) {
      config.push_back(bound);
      stars.push_back(bound);
      saver.push_back(bound);
      levels.push_back(bound);
    }
    boost->Inject(SharedSignals(), boostReward, starsList, config, stars, saver, levels, {advertiser});
    boost->GetGameObject().SetActive(true);
    // Activation and one frame let the component's own Start run, after which the label and the
    // button state can be checked.
    Scene().Engine().Frame();
  }

  std::shared_ptr<FakeReward<IBoostCoinsReward>> boostReward = std::make_shared<FakeReward<IBoostCoinsReward>>(100);
  std::shared_ptr<FakeStarsReward> starsReward = std::make_shared<FakeStarsReward>();
  std::shared_ptr<FakeChallenges> challenges = std::make_shared<FakeChallenges>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  engine::Button* button = nullptr;
  engine::CanvasGroup* group = nullptr;
  AlphaFader* fader = nullptr;
  engine::Text* text = nullptr;
  BoostCoinsButton* boost = nullptr;
  int used = 0;
};

TEST_F(BoostCoinsButtonTest, TheConfigurationChoosesTheBoostOrTheStarCoinsOfTheCurrentStars) {
  challenges->useBoost = true;
  Start(challenges);
  EXPECT_EQ(text->GetText(), "+100");
  EXPECT_EQ(boostReward->calculated, 1);
  // The boost path returns before the star reward is touched, so no star count was ever set.
  EXPECT_FALSE(starsReward->stars.has_value());
  EXPECT_TRUE(button->Interactable());
  // The returned task is dropped: the ad is still unanswered here, and the test needs only the
  // call counters.
  boost->WatchAdToGetCoins();
  EXPECT_EQ(boostReward->watches, 1);
  EXPECT_EQ(starsReward->watches, 0);
}

TEST_F(BoostCoinsButtonTest, WithoutTheBoostSwitchTheStarCoinsPay) {
  Start(challenges);
  // The fake's 3 stars reach the reward and become 3 * 10 = 30 coins on the label.
  EXPECT_EQ(starsReward->stars, 3);
  EXPECT_EQ(text->GetText(), "+30");
  EXPECT_EQ(boostReward->calculated, 0);
}

// No challenge feature bound: the star reward is asked with no stars; without it the button is inert.
TEST_F(BoostCoinsButtonTest, WithoutTheChallengeServicesNothingIsOfferedThatCannotBePaid) {
  // No configuration and no star reward leave nothing to choose, even though the boost reward
  // itself is bound.
  Start(nullptr, /*starsRewardBound=*/false);
  EXPECT_EQ(text->GetText(), "+?");
  EXPECT_FALSE(button->Interactable());
  boost->WatchAdToGetCoins();
  EXPECT_EQ(boostReward->watches + starsReward->watches, 0);
  EXPECT_EQ(used, 0);
}

TEST_F(BoostCoinsButtonTest, ItIsInteractableExactlyWhileAnAdIsReady) {
  // Set before Start, which reads the readiness once; from then on only the signal changes it.
  advertiser->rewardedReady = false;
  Start(challenges);
  EXPECT_FALSE(button->Interactable());
  Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{true});
  EXPECT_TRUE(button->Interactable());
  Signals().Fire(Corvath::Ads::RewardedAdAvailabilityChanged{false});
  EXPECT_FALSE(button->Interactable());
}

// The ad's outcome against the record: only a watched ad marks the last entry of the challenge; a missing
// entry stops the button with an error before it is used.
TEST_F(BoostCoinsButtonTest, OnlyAWatchedAdMarksTheLastEntryOfTheChallengeAndAMissingEntryStopsTheButton) {
  // The marked list runs parallel to entries and holds the expected flag of each one after the ad.
  struct Case {
    const char* name;
    bool watched;
    std::vector<ChallengeSaveData> entries;
    std::vector<bool> marked;
    int saves;
    int used;
  };
  // A skipped ad still uses up the button but saves nothing, while a watched ad without a matching
  // entry neither saves nor counts as used. In the first case both entries numbered 5 match, and
  // only the later one is marked.
  const std::vector<Case> cases{
      {"watched", true, {{5, false}, {7, false}, {5, false}}, {false, false, true}, 1, 1},
      {"skipped", false, {{5, false}, {7, false}}, {false, false}, 0, 1},
      {"watched, no entry", true, {{7, false}}, {false}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<FakeChallenges>();
    record->entries = c.entries;
    // A fresh reward for each case: its watch counter starts at 0 and its ad has no answer yet.
    starsReward = std::make_shared<FakeStarsReward>();
    Build();
    Start(record);
    boost->WatchAdToGetCoins();
    boost->WatchAdToGetCoins();
    EXPECT_EQ(starsReward->watches, 1) << "a second tap during the ad starts nothing";
    EXPECT_FALSE(button->Interactable());
    // Lets the waiting coroutine go on with the outcome of this case.
    starsReward->answer.TrySetResult(c.watched);
    // Longer than the 0.3 second fade set in Build, so the alpha has reached its end value.
    Scene().Engine().Seconds(0.5);
    std::vector<bool> marked;
    for (const ChallengeSaveData& entry : record->entries) marked.push_back(entry.IsBonusCoinsReceived);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(record->saves, c.saves);
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(group->Alpha(), c.used == 1 ? 0 : 1) << "it fades out once used";
    // The ad has ended by now, so this checks the lock after use, in the failed case as well.
    boost->WatchAdToGetCoins();
    EXPECT_EQ(starsReward->watches, 1) << "used once";
  }
}

}  // namespace
}  // namespace Game
