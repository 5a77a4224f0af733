/*
 * Tests the chips-for-ads offer at three levels: the rule on whether the reward fits, the
 * command's decision with its cooldown, and the window itself. Tables of cases drive the first
 * two, with OfferRig supplying a gallery, a clock and an advertiser that the tests set. The window
 * tests open the real template in a test application and press its buttons by path. The wallet and
 * the closing signal write into one shared trace, so the order of closing and paying can be
 * checked too. Time moves only when a test advances it.
 */
#include "game/JigsawPuzzle/Views/JigsawChipsAdProposalWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/Advertiser/AdSignals.h"
#include "ads/testing/TestAdDoubles.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/JigsawPuzzle/Views/JigsawTemplateTypes.h"
#include "game/JigsawPuzzle/testing/JigsawRig.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using S = PuzzleState;

// The device's calendar, moved by the test.
class SetDeviceClock final : public platform::notifications::IDeviceClock {
 public:
  platform::notifications::UtcTime UtcNow() const override { return now; }
  // A zero offset makes local time equal to UTC, so the cooldown is measured on `now` alone.
  std::chrono::seconds UtcOffset(platform::notifications::UtcTime) const override { return {}; }
  // The start is 24 * 365 * 50 = 438,000 hours past the clock's zero. Tests move it forward by
  // adding seconds.
  platform::notifications::UtcTime now{std::chrono::hours(24 * 365 * 50)};
};

// A picture's row gives its state, its number of tiles and how many are open, so {Current, 9, 6}
// has 3 closed.
struct UseCase {
  const char* name;
  std::vector<PictureProgress> pictures;
  bool usable;
};

class JigsawProposalChipsUseTest : public ::testing::TestWithParam<UseCase> {};

TEST_P(JigsawProposalChipsUseTest, TheWholeRewardMustFitIntoTheTilesLeft) {
  // The reward is fixed at 5 chips, and the cases are built around that number.
  EXPECT_EQ(JigsawChipsAdProposalRules::ChipsCanBeUsed(GetParam().pictures, 5), GetParam().usable);
}

// The two last-picture cases sit on either side of the limit: 9 - 6 = 3 closed tiles are too few
// for 5 chips, while 9 - 4 = 5 are just enough. In the third case the current picture has a single
// closed tile, yet the answer is yes, because another picture is still to be passed. Without a
// current picture the answer is no. The lambda turns each name into part of the test's name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JigsawProposalChipsUseTest,
    ::testing::Values(UseCase{"LastPictureThreeClosed", {{S::Passed, 9, 0}, {S::Current, 9, 6}, {S::ComingSoon, 0, 0}}, false},
                      UseCase{"LastPictureFiveClosed", {{S::Passed, 9, 0}, {S::Current, 9, 4}, {S::ComingSoon, 0, 0}}, true},
                      UseCase{"AnotherPictureNotPassed",
                              {{S::Current, 9, 8}, {S::NotPassed, 0, 0}, {S::ComingSoon, 0, 0}}, true},
                      UseCase{"NoCurrentPicture", {{S::Passed, 9, 0}, {S::ComingSoon, 0, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The rig's gallery with the offer's services over a set clock and an advertiser the test sets.
struct OfferRig {
  OfferRig() {
    rig.Configure({3, 3, 3});
    // The offer is enabled, with a cooldown of 600 seconds, 3 ads to watch and 5 chips as the
    // reward.
    rig.configs->JigsawChipsAdProposalConfig = {true, 600, 3, 5};
    rig.signals->DeclareSignal<CheckConnection>().OptionalSubscriber();
    // The window builder is null, so Execute may be run on this rig only where ShouldShow is
    // false. Tests of a positive decision call ShouldShow directly.
    command.Inject(rig.signals, rig.saver, rig.gallery, timer, controller, nullptr);
  }
  void Build(std::vector<PuzzleModel> saved) {
    // The progress is saved first, so that the page opens on it.
    rig.Saved(std::move(saved));
    rig.OpenPage();
  }

  // The order of these members matters: the timer is built from the clock and the rig's configs,
  // and the controller from the configs, the wallet and the advertiser. Members are initialised in
  // order of declaration, so those they use must stand above them.
  testing::JigsawRig rig;
  std::shared_ptr<SetDeviceClock> clock = std::make_shared<SetDeviceClock>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<JigsawChipsAdProposalTimer> timer = std::make_shared<JigsawChipsAdProposalTimer>(clock, rig.configs);
  std::shared_ptr<JigsawChipsAdProposalController> controller =
      std::make_shared<JigsawChipsAdProposalController>(
          rig.configs, rig.wallet, std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>>{ads});
  TryShowJigsawChipsAdProposalCommand command;
};

// An empty `saved` stands for a save without a list of pictures, which is not the same as an empty
// list.
struct OfferCase {
  const char* name;
  std::optional<std::vector<PuzzleModel>> saved;
  bool enabled;
  bool adReady;
  bool shown;
};

class JigsawProposalDecisionTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(JigsawProposalDecisionTest, OfferedToAPlayerWithAnOpenTileWhileTheRewardFitsAndAnAdIsReady) {
  OfferRig offer;
  offer.rig.configs->JigsawChipsAdProposalConfig.IsEnabled = GetParam().enabled;
  offer.ads->rewardedReady = GetParam().adReady;
  if (GetParam().saved) {
    offer.Build(*GetParam().saved);
  } else {
    offer.rig.OpenPage();
    // The list is removed after the page has opened, so that ShouldShow itself meets a save
    // without one.
    offer.rig.saver->CurrentSave().GalleryState.PuzzlesModels.reset();
  }
  EXPECT_EQ(offer.command.ShouldShow(), GetParam().shown);
}

// SwitchedOff and NoAdReady each differ from ATileOpened in a single flag, and NoTileOpened in its
// opened tiles, so a failure points at one condition. A picture here has nine tiles: opening 1 to
// 6 leaves 3, too few for the 5 chips, while opening 1 to 4 leaves exactly 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, JigsawProposalDecisionTest,
    ::testing::Values(
        OfferCase{"NoTileOpened", {{{0, {}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}}, true, true, false},
        OfferCase{"ATileOpened", {{{0, {4}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}}, true, true, true},
        OfferCase{"SwitchedOff", {{{0, {4}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}}, false, true, false},
        OfferCase{"NoAdReady", {{{0, {4}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}}}, true, false, false},
        OfferCase{"LastPictureThreeClosed", {{{0, {}, S::Passed}, {1, {1, 2, 3, 4, 5, 6}, S::Current}, {2, {}, S::ComingSoon}}},
                  true, true, false},
        OfferCase{"LastPictureFiveClosed", {{{0, {}, S::Passed}, {1, {1, 2, 3, 4}, S::Current}, {2, {}, S::ComingSoon}}},
                  true, true, true},
        OfferCase{"NoSavedPictures", std::nullopt, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JigsawProposalCooldown, HoldsTheNextOfferForItsSecondsOnTheDeviceClockAndNotTheFirstOfAProcess) {
  OfferRig offer;
  // Nothing has been shown yet, so a new timer lets the first offer through.
  EXPECT_TRUE(offer.timer->IsCooldownPassed());
  offer.timer->SaveProposalShowTime();
  // 599 seconds are one short of the cooldown. The next step reaches exactly 600, which already
  // counts as passed.
  offer.clock->now += std::chrono::seconds(599);
  EXPECT_FALSE(offer.timer->IsCooldownPassed());
  offer.clock->now += std::chrono::seconds(1);
  EXPECT_TRUE(offer.timer->IsCooldownPassed());
}

TEST(JigsawProposalCommand, WithoutAReadyAdItAsksForTheConnectionCheck) {
  OfferRig offer;
  offer.ads->rewardedReady = false;
  int checks = 0;
  // The subscription is kept in a local so that it lasts until the count has been checked.
  auto checked = offer.rig.signals->Subscribe<CheckConnection>([&] { ++checks; });
  offer.Build({{0, {4}, S::Current}, {1, {}, S::NotPassed}, {2, {}, S::ComingSoon}});
  // The returned task is not awaited. Execute has no co_await in its body, and the count is read
  // as soon as the call returns.
  offer.command.Execute();
  EXPECT_EQ(checks, 1);
  // The index would be 1 if the command had recorded an offer.
  EXPECT_EQ(offer.rig.saver->CurrentSave().LastChipsAdsProposalIndex, 0);
}

// The wallet as a counter.
class CountingWallet final : public IJigsawPuzzleChipProvider {
 public:
  // The trace is held by reference, so it must outlive the wallet.
  explicit CountingWallet(std::vector<std::string>& trace) : trace_(trace) {}
  int ChipsCount() const override { return chips; }
  void SetChipsCount(int count) override { chips = count; }
  bool AbleToPutChip() const override { return chips > 0; }
  void TakeChip() override { --chips; }
  // This is the one method that writes to the trace, so an entry there means a payment and not a
  // count set directly.
  void AddChips(int count) override {
    chips += count;
    trace_.push_back("chips " + std::to_string(count));
  }
  engine::Task<void> WatchAdToGetChip() override { co_return; }
  int chips = 0;

 private:
  std::vector<std::string>& trace_;
};

// The paths start below the window's root and must match the template's object names. Their first
// parts, Main and Dismiss, are the roots of the two bodies.
constexpr const char* AdButton = "Main/Frame/Content/AdButton";
constexpr const char* CloseButton = "Main/Frame/Close";
constexpr const char* ContinueButton = "Dismiss/Frame/Continue";
constexpr const char* GiveUpButton = "Dismiss/Frame/GiveUp";

class JigsawProposalWindowTest : public ::testing::Test {
 protected:
  JigsawProposalWindowTest() {
    app_.Declare<JigsawChipsAdsProposalClosed>();
    app_.Declare<Corvath::Ads::RewardedAdAvailabilityChanged>();
    RegisterJigsawTemplates(app_.Components());
    configs_->JigsawChipsAdProposalConfig = {true, 600, 3, 5};
    // The window is opened without the command, so nothing raises this index and the closing
    // signal must carry 4.
    saver_->CurrentSave().LastChipsAdsProposalIndex = 4;
    engine::DiContainer& c = app_.Container();
    c.Bind<JigsawChipsAdProposalController>().FromInstance(controller_);
    c.Bind<JigsawSaver>().FromInstance(saver_);
    app_.Subscribe<JigsawChipsAdsProposalClosed>([this](const JigsawChipsAdsProposalClosed& closed) {
      // The entry lists the offer's index, the ads watched and the dismissals: "closed 4 3 0" is
      // offer 4 with three ads and no dismissal.
      app_.trace.push_back("closed " + std::to_string(closed.JigsawChipsAdsProposalIndex) + " " +
                           std::to_string(closed.WatchedAds) + " " + std::to_string(closed.DismissProposalCounter));
    });
  }
  JigsawChipsAdProposalWindow& Open() {
    auto& window = app_.Open<JigsawChipsAdProposalWindow>(Corvath::Ui::UiRootType::Global);
    // The window ignores presses until its opening has ended, so each test begins after that.
    Settle();
    return window;
  }
  // 0.6 seconds is twice the default opening of 0.3, which leaves time for the callback at its
  // end.
  void Settle() { app_.Engine().Seconds(0.6); }
  std::string Text(const Corvath::Ui::Window& window, const char* path) {
    return window.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  bool Active(const Corvath::Ui::Window& window, const char* path) {
    return window.GetTransform().Find(path)->GetGameObject().ActiveSelf();
  }

  // The application stands first because the wallet below takes a reference to its trace.
  testing::WindowTestApp app_{"UI/JigsawChipsAdProposalWindow"};
  std::shared_ptr<JigsawPuzzleConfigs> configs_ = std::make_shared<JigsawPuzzleConfigs>();
  std::shared_ptr<Corvath::Ads::testing::TestAdvertiser> ads_ = std::make_shared<Corvath::Ads::testing::TestAdvertiser>();
  std::shared_ptr<CountingWallet> wallet_ = std::make_shared<CountingWallet>(app_.trace);
  std::shared_ptr<JigsawChipsAdProposalController> controller_ = std::make_shared<JigsawChipsAdProposalController>(
      configs_, wallet_, std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>>{ads_});
  std::shared_ptr<JigsawSaver> saver_ = std::make_shared<JigsawSaver>(
      Corvath::Saves::testing::DetachedServices(std::make_shared<Corvath::Saves::testing::CountingScheduler>()),
      SaverSignals());

  // The saver follows the gallery's signals from its start.
  static std::shared_ptr<engine::SignalBus> SaverSignals() {
    auto bus = std::make_shared<engine::SignalBus>();
    bus->DeclareSignal<JigsawGalleryUpdated>().OptionalSubscriber();
    bus->DeclareSignal<JigsawPuzzlePassed>().OptionalSubscriber();
    bus->DeclareSignal<Flow::OpenedNextPuzzle>().OptionalSubscriber();
    bus->DeclareSignal<JigsawPuzzlesSpawned>().OptionalSubscriber();
    return bus;
  }
};

TEST_F(JigsawProposalWindowTest, ThreeWatchedAdsCloseTheWindowAndThenPayFiveChips) {
  JigsawChipsAdProposalWindow& window = Open();
  EXPECT_EQ(Text(window, "Main/Frame/Content/Description"), "Watch 3 ads in a row and get 5 chips");
  EXPECT_EQ(Text(window, "Main/Frame/Content/AdButton/Counter"), "0/3");
  // A failed ad comes first: the counter must stay at 0/3 and the window must accept presses
  // again, or the three ads that follow could not be started.
  ads_->rewardedResult = Corvath::Ads::AdResult::DisplayFailed;
  app_.Press(window, AdButton);
  Settle();
  EXPECT_EQ(Text(window, "Main/Frame/Content/AdButton/Counter"), "0/3") << "a failed ad counts nothing";
  ads_->rewardedResult = Corvath::Ads::AdResult::Watched;
  for (int ad = 0; ad < 3; ++ad) {
    app_.Press(window, AdButton);
    Settle();
  }
  // The order is part of the check: the closing is reported with all three ads counted, and the
  // chips are paid after it.
  EXPECT_THAT(app_.trace, ElementsAre("closed 4 3 0", "chips 5"));
  EXPECT_EQ(app_.Windows().FindWindow<JigsawChipsAdProposalWindow>(), nullptr);
  EXPECT_THAT(ads_->shownRewarded, ::testing::Each(std::string("JigsawChipsAdProposal")));
}

TEST_F(JigsawProposalWindowTest, CloseTurnsToTheDismissBodyWhichGoesBackOrClosesCountingTheDismissals) {
  JigsawChipsAdProposalWindow& window = Open();
  app_.Press(window, CloseButton);
  Settle();
  EXPECT_TRUE(Active(window, "Dismiss"));
  EXPECT_FALSE(Active(window, "Main"));
  EXPECT_EQ(window.DismissProposalCounter(), 1);
  app_.Press(window, ContinueButton);
  // Without this wait the main body would still be opening, and the next press on the close
  // control would not turn to the dismiss body a second time.
  Settle();
  EXPECT_TRUE(window.IsMainBodyActive());
  app_.Press(window, CloseButton);
  Settle();
  EXPECT_EQ(window.DismissProposalCounter(), 2);
  // Giving up closes from the dismiss body and adds no dismissal, so the trace ends in 2. No ad
  // was watched, so no chips are paid.
  app_.Press(window, GiveUpButton);
  Settle();
  EXPECT_THAT(app_.trace, ElementsAre("closed 4 0 2"));
  EXPECT_EQ(wallet_->chips, 0);
}

TEST(JigsawProposalTemplate, LaysOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  testing::RegisterShellLayoutTypes(registry);
  testing::RegisterWindowStandIns(registry, {"JigsawChipsAdProposalWindow"});
  testing::ExpectCleanLayouts(registry, {"UI/JigsawChipsAdProposalWindow"});
}

}  // namespace
}  // namespace Game
