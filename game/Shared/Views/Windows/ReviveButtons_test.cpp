// The failed window's revive buttons and its delayed give-up control, as the window's template has them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/testing/TestAdDoubles.h"
#include "engine/ui/Text.h"
#include "game/Shared/Views/Windows/LevelFailedWindow.h"
#include "game/Shared/Views/Windows/ReviveButtons.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

// Keeps a limited-moves challenge active, so whether the window offers a revive depends on
// `ReviveTestAllowance`.
class ReviveTestChallenge final : public IChallengesLevelProvider {
 public:
  bool Active() const override { return true; }
  std::optional<ChallengeLevelInfo> CurrentChallenge() const override {
    return ChallengeLevelInfo{3, 4, false, GameMode::Sort, ChallengeType::LimitedMoves};
  }
};

// Setting `allowed` to false plays the part of a challenge whose offers are used up; the arguments
// are ignored.
class ReviveTestAllowance final : public IChallengeReviveAllowance {
 public:
  MissionType CurrentMissionType() const override { return MissionType::LimitedMoves; }
  bool CanOfferExtra(MissionType, std::int32_t) const override { return allowed; }
  bool allowed = true;
};

// Grants 5, which differs from the moves button's default of 3, so a label showing 5 proves the
// amount came from the offer. `watched` starts false, so an ad counts as skipped unless a test
// changes it.
class ReviveTestMovesOffer final : public IExtraMovesOffer {
 public:
  std::int32_t AmountPerAd() const override { return 5; }
  engine::Task<bool> WatchAdFor(std::int32_t) override { co_return watched; }
  void CountTakenOffer() override { ++counted; }
  bool watched = false;
  int counted = 0;
};

class ReviveButtonsTest : public ::testing::Test {
 protected:
  ReviveButtonsTest() {
    engine::DiContainer& c = app_.Container();
    c.Bind<IChallengesLevelProvider>().FromInstance(std::make_shared<ReviveTestChallenge>());
    c.Bind<IChallengeReviveAllowance>().FromInstance(allowance_);
    c.Bind<IExtraMovesOffer>().FromInstance(offer_);
    c.Bind<Corvath::Ads::IAdvertiser>().FromInstance(advertiser_);
  }
  bool GiveUpShown(const LevelFailedWindow& window) {
    return window.GetTransform().Find("Panel/TryAgainButton")->GetGameObject().ActiveSelf();
  }
  AdditionalMovesButton& MovesButton(const LevelFailedWindow& window) {
    return *window.GetTransform().Find("Panel/MovesButton")->GetGameObject().GetComponent<AdditionalMovesButton>();
  }

  testing::WindowTestApp app_{"UI/LevelFailedWindow"};
  std::shared_ptr<ReviveTestAllowance> allowance_ = std::make_shared<ReviveTestAllowance>();
  std::shared_ptr<ReviveTestMovesOffer> offer_ = std::make_shared<ReviveTestMovesOffer>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> advertiser_ =
      std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
};

TEST_F(ReviveButtonsTest, TheGiveUpControlWaitsWhileARevivesIsOfferedAndShowsAtOnceWhenTheOffersAreUsedUp) {
  LevelFailedWindow& offering = app_.Open<LevelFailedWindow>();
  EXPECT_FALSE(GiveUpShown(offering));
  // Just past one second, the delay used when the template gives none.
  app_.Engine().Seconds(1.1);
  EXPECT_TRUE(GiveUpShown(offering));
  offering.Close();
  app_.Engine().Seconds(1);

  // Set before opening, because the control chooses between waiting and showing at once when its
  // delay would begin. No time is stepped afterwards, so the next check passes only if the wait
  // was skipped.
  allowance_->allowed = false;
  LevelFailedWindow& usedUp = app_.Open<LevelFailedWindow>();
  EXPECT_TRUE(GiveUpShown(usedUp));
}

TEST_F(ReviveButtonsTest, TheMovesButtonShowsItsAmountAndASkippedAdCountsNothingAndTakesNoMoreTaps) {
  LevelFailedWindow& window = app_.Open<LevelFailedWindow>();
  AdditionalMovesButton& button = MovesButton(window);
  const auto* label = window.GetTransform().Find("Panel/MovesButton/Label")->GetGameObject().GetComponent<engine::Text>();
  // The template's text is a format; `Start` replaces its {0} with the offer's 5.
  EXPECT_EQ(label->GetText(), "AD   +5 Moves");
  int skipped = 0;
  button.SkippedAd().AddListener([&] { ++skipped; });
  app_.Press(window, "Panel/MovesButton");
  // One frame lets the ad task finish and the button report the skip.
  app_.Engine().Frame();
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(offer_->counted, 0);
  // `Hide` marks the button hidden before disabling it, so a later report that an ad is ready
  // cannot enable it again.
  EXPECT_FALSE(window.GetTransform().Find("Panel/MovesButton")->GetGameObject().GetComponent<engine::Button>()->Interactable());
}

}  // namespace
}  // namespace Game
