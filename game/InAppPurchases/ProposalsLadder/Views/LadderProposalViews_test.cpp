// The ladder's proposal views on their packaged templates: a card in each state and price type, the locked
// card's button, the connector, the rewards window's rows and close control, the buttons' count-down, and the
// layout of every ladder template on every standard screen.
#include "game/InAppPurchases/ProposalsLadder/Views/LadderProposalViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "game/InAppPurchases/ProposalsLadder/Views/LadderTemplateTypes.h"
#include "game/InAppPurchases/ProposalsLadder/Views/ProposalsLadderButtons.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shared/Views/testing/HomeViewsFixture.h"
#include "game/Shared/Views/testing/LayoutTypes.h"
#include "game/Shared/Views/testing/WindowTestApp.h"

namespace Game::InAppPurchases {
namespace {

using ::testing::ElementsAre;

// The packaged card, connector and rewards templates over the window framework.
class LadderViewsTest : public ::testing::Test {
 protected:
  // The ladder's component types are registered before a test instantiates a template, and the
  // signal is declared before the connector test subscribes to it and fires it.
  LadderViewsTest() {
    RegisterLadderTemplates(app.Components());
    app.Declare<ProposalsLadderRewardCollected>();
  }
  engine::TemplateStore& Templates() { return *app.Container().Resolve<engine::TemplateStore>(); }
  // Takes a card through both setup steps in order, Init for its identity and rewards and then
  // SetupView for its look, and lets a frame pass. The price is the text "3" for everything but a
  // store purchase, so with the default payment of 1 a card paid with ads reads "1/3" and a coin
  // card reads "3". The two rewards here are the two rows that the matrix test counts.
  LadderProposalView& Card(bool collected, bool unlocked, LadderProposalPriceType price, std::int32_t payment = 1) {
    engine::GameObject& object = Templates().Instantiate("UI/LadderProposalView");
    // Noted at once, so the destructor destroys the card even when a later assertion ends the test
    // early.
    objects.push_back(&object);
    auto& card = *object.GetComponent<LadderProposalView>();
    card.Init("p1", collected, unlocked, {{"Coin", 100}, {"LadderHint", 2}}, "UI/LadderProposalItemView");
    card.SetupView(collected, price, payment, price == LadderProposalPriceType::Iap ? "4,99 €" : "3", "LadderCardStore",
                   unlocked, 0);
    app.Engine().Frame();
    return card;
  }
  // The result of Find is used without a check, so the path has to exist in the packaged template,
  // counted from the card's root.
  engine::GameObject& Part(LadderProposalView& card, const std::string& path) {
    return card.GetTransform().Find(path)->GetGameObject();
  }
  std::string PriceText(LadderProposalView& card) {
    return Part(card, "Button/Price").GetComponent<engine::Text>()->GetText();
  }
  engine::Button& PayButton(LadderProposalView& card) { return *Part(card, "Button").GetComponent<engine::Button>(); }
  // The body runs before the members are destroyed, so the cards are destroyed while the app still
  // exists, and one more frame runs after that.
  ~LadderViewsTest() override {
    for (engine::GameObject* object : objects) engine::Destroy(*object);
    app.Engine().Frame();
  }

  Game::testing::WindowTestApp app{"UI/LadderProposalView", "UI/LadderProposalItemView", "UI/LadderProposalConnection",
                                   "UI/LadderProposalRewardsWindow", "UI/LadderProposalRewardItemView"};
  // Holds only what a test instantiates itself. A window made through the app's window framework
  // isn't added here.
  std::vector<engine::GameObject*> objects;
};

// What a card shows in one state with one price type.
struct CardCase {
  const char* name;
  bool collected;
  bool unlocked;
  LadderProposalPriceType price;
  const char* priceText;  // null: no pay button
  bool adIcon;
  bool coinsIcon;
};

// Each case gets a fixture of its own, and so a new app and a new card, which keeps states from
// leaking between cases.
class LadderCardMatrixTest : public LadderViewsTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(LadderCardMatrixTest, ACardShowsItsStateAndPrice) {
  const CardCase& c = GetParam();
  LadderProposalView& card = Card(c.collected, c.unlocked, c.price);
  // The fader and the collected icon follow the collected state alone. A locked card shows its
  // state on the button instead, through the lock icon, the lower alpha and the lost
  // interactability.
  EXPECT_EQ(Part(card, "Fader").ActiveSelf(), c.collected);
  EXPECT_EQ(Part(card, "Collected").ActiveSelf(), c.collected);
  EXPECT_EQ(Part(card, "Items").GetTransform().ChildCount(), 2);
  EXPECT_EQ(Part(card, "Items").GetTransform().GetChild(0)->Find("Check")->GetGameObject().ActiveSelf(), c.collected)
      << "a collected card checks its rewards instead of counting them";
  EXPECT_EQ(Part(card, "Button").ActiveSelf(), c.priceText != nullptr);
  // A collected card hides its whole button, so the checks on the button's children stop here. The
  // two icon flags in the collected rows of the table are therefore not compared with anything.
  if (c.priceText == nullptr) return;
  EXPECT_EQ(PriceText(card), c.priceText);
  EXPECT_EQ(Part(card, "Button/AdIcon").ActiveSelf(), c.adIcon);
  EXPECT_EQ(Part(card, "Button/CoinIcon").ActiveSelf(), c.coinsIcon);
  EXPECT_EQ(Part(card, "Button/Lock").ActiveSelf(), !c.unlocked);
  EXPECT_EQ(PayButton(card).Interactable(), c.unlocked);
  // The 0.8 matches LadderProposalView::LockedButtonAlpha and has to change together with it.
  EXPECT_FLOAT_EQ(Part(card, "Button").GetComponent<engine::CanvasGroup>()->Alpha(), c.unlocked ? 1.0f : 0.8f);
}

// Three states with four price types make twelve cases. The collected cases also count as
// unlocked, and their null price text stands for a hidden button.
INSTANTIATE_TEST_SUITE_P(
    States, LadderCardMatrixTest,
    ::testing::Values(
        CardCase{"UnlockedFree", false, true, LadderProposalPriceType::Free, "Free", false, false},
        CardCase{"UnlockedRewarded", false, true, LadderProposalPriceType::RewardedAds, "1/3", true, false},
        CardCase{"UnlockedCoins", false, true, LadderProposalPriceType::Coins, "3", false, true},
        CardCase{"UnlockedStore", false, true, LadderProposalPriceType::Iap, "4,99 €", false, false},
        CardCase{"LockedFree", false, false, LadderProposalPriceType::Free, "Free", false, false},
        CardCase{"LockedRewarded", false, false, LadderProposalPriceType::RewardedAds, "1/3", true, false},
        CardCase{"LockedCoins", false, false, LadderProposalPriceType::Coins, "3", false, true},
        CardCase{"LockedStore", false, false, LadderProposalPriceType::Iap, "4,99 €", false, false},
        CardCase{"CollectedFree", true, true, LadderProposalPriceType::Free, nullptr, false, false},
        CardCase{"CollectedRewarded", true, true, LadderProposalPriceType::RewardedAds, nullptr, false, false},
        CardCase{"CollectedCoins", true, true, LadderProposalPriceType::Coins, nullptr, false, false},
        CardCase{"CollectedStore", true, true, LadderProposalPriceType::Iap, nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An available ad makes the button interactable even while the card is locked, so being
// interactable doesn't mean being unlocked. The card itself has to turn such a press into the
// locked animation. After Unlock the same press counts, and the total of 1 also shows that the
// earlier press wasn't kept for later.
TEST_F(LadderViewsTest, ALockedRewardedCardMadeInteractablePlaysTheLockedAnimationAndRaisesNoClick) {
  LadderProposalView& card = Card(false, false, LadderProposalPriceType::RewardedAds);
  int clicks = 0;
  card.OnClicked().AddListener([&](LadderProposalView&) { ++clicks; });
  card.UpdateRewardedAvailability(true);
  // Asserted rather than expected, because a press on a button that can't be pressed would prove
  // nothing about the lock.
  ASSERT_TRUE(PayButton(card).Interactable());
  PayButton(card).Press();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Part(card, "Button").GetComponent<engine::TweenAnimation>()->IsPlaying()) << "the locked animation";
  card.Unlock();
  PayButton(card).Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(LadderViewsTest, ACollectedCardIgnoresRewardedAvailabilityAndItsButtonScalesOut) {
  LadderProposalView& card = Card(false, true, LadderProposalPriceType::RewardedAds);
  int clicks = 0;
  card.OnClicked().AddListener([&](LadderProposalView&) { ++clicks; });
  card.SetProposalCollected();
  card.UpdateRewardedAvailability(true);
  EXPECT_FALSE(PayButton(card).Interactable());
  // The event is invoked directly, past the button that is no longer interactable, so the count
  // tells whether the card still listens and not whether the button accepts a press.
  PayButton(card).OnClick().Invoke();
  EXPECT_EQ(clicks, 0) << "the click handler is gone";
  // Half a second leaves room for the scale-out, whose default duration is 0.2 seconds.
  app.Engine().Seconds(0.5);
  EXPECT_FLOAT_EQ(Part(card, "Button").GetTransform().LocalScale().x, 0);
  EXPECT_TRUE(Part(card, "Fader").ActiveSelf());
  EXPECT_TRUE(Part(card, "Collected").ActiveSelf());
}

// UpdateView takes both numbers, so the text can move from "0/3" to "2/3" without a second
// SetupView.
TEST_F(LadderViewsTest, TheRewardedProgressTextFollowsThePayment) {
  LadderProposalView& card = Card(false, true, LadderProposalPriceType::RewardedAds, 0);
  EXPECT_EQ(PriceText(card), "0/3");
  card.UpdateView(2, 3);
  EXPECT_EQ(PriceText(card), "2/3");
}

// The connector tracks "Free_1". A signal for another proposal must leave it locked, and "FREE_1"
// must unlock it, which covers the comparison without regard to case. Both the icon and the line
// have to change their sprite.
TEST_F(LadderViewsTest, AConnectorUnlocksWhenTheProposalBeforeItIsCollectedIgnoringCase) {
  engine::GameObject& object = Templates().Instantiate("UI/LadderProposalConnection");
  objects.push_back(&object);
  auto& connection = *object.GetComponent<LadderProposalConnection>();
  connection.Init("Free_1", true, 0, app.Container().Resolve<engine::SignalBus>());
  // Reads the sprite again at each call, so the same lambda serves before and after the unlock.
  auto icon = [&] {
    return object.GetTransform().Find("Node/Icon")->GetGameObject().GetComponent<engine::Image>()->Sprite();
  };
  EXPECT_EQ(icon(), "LadderLock");
  app.Signals().Fire(ProposalsLadderRewardCollected{"other", 0, 0});
  EXPECT_TRUE(connection.IsLocked());
  app.Signals().Fire(ProposalsLadderRewardCollected{"FREE_1", 0, 0});
  EXPECT_FALSE(connection.IsLocked());
  EXPECT_EQ(icon(), "CheckMark");
  EXPECT_EQ(object.GetTransform().Find("Line")->GetGameObject().GetComponent<engine::Image>()->Sprite(),
            "LadderLineUnlocked");
}

// Checks the window at two moments: after one frame, when the first row still has scale 0 and the
// close control can't be used, and after 1.5 seconds, when the last row has full scale and the
// control is opaque and interactable. The delays and durations default to 0.2 seconds each, well
// within that time.
TEST_F(LadderViewsTest, TheRewardsWindowListsItsRowsAndLetsCloseOnlyOnceItsButtonFadedIn) {
  auto& window = app.Windows().CreateWindow<LadderProposalRewardsWindow>(Corvath::Ui::UiRootType::Global);
  window.Init({{"Coin", 100}, {"LadderHint", 2}});
  int closed = 0;
  window.OnClose().AddListener([&] { ++closed; });
  engine::Transform& items = *window.GetTransform().Find("Panel/Items");
  // Asserted, since the lines below reach for the second child without checking it.
  ASSERT_EQ(items.ChildCount(), 2);
  EXPECT_EQ(items.GetChild(1)->Find("Count")->GetGameObject().GetComponent<engine::Text>()->GetText(), "x2");
  auto& group = *window.GetTransform().Find("Panel/ClaimButton")->GetGameObject().GetComponent<engine::CanvasGroup>();
  app.Engine().Frame();
  EXPECT_FALSE(group.Interactable());
  EXPECT_FLOAT_EQ(items.GetChild(0)->LocalScale().x, 0) << "the rows scale in after their delay";
  app.Engine().Seconds(1.5);
  EXPECT_TRUE(group.Interactable());
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  EXPECT_FLOAT_EQ(items.GetChild(1)->LocalScale().x, 1);
  // The test adds no listener to the button itself, so the count depends on the close wiring that
  // the window's registration attaches.
  app.Press(window, "Panel/ClaimButton");
  EXPECT_EQ(closed, 1);
}

// 90000 seconds are one day (86400) and one hour (3600), so the places hold days, hours and
// minutes: "01/01/00". 3599 seconds stay below a day and give hours, minutes and seconds:
// "00/59/59". Zero still gives padded zeros, and the separators come from the format.
TEST(LadderButtonTimerTest, TheCountDownShowsDaysFromADayOnElseHoursMinutesAndSeconds) {
  EXPECT_EQ(LadderButtonTimerText(90000, "{0}/{1}/{2}"), "01/01/00");
  EXPECT_EQ(LadderButtonTimerText(3599, "{0}/{1}/{2}"), "00/59/59");
  EXPECT_EQ(LadderButtonTimerText(0, "{0}:{1}:{2}"), "00:00:00");
}

// Places are matched by their index, not by where they stand: "{1}" takes "b" although it comes
// first, and "{2}" stays because only two values are given.
TEST(LadderFormatTest, PlacesAreFilledInOrderAndUnknownOnesStay) {
  EXPECT_EQ(FillLadderFormat("{0}/{1}", {"2", "3"}), "2/3");
  EXPECT_EQ(FillLadderFormat("{1} of {0} {2}", {"a", "b"}), "b of a {2}");
}

TEST(LadderTemplatesTest, TheLadderTemplatesLayOutCleanlyOnEveryStandardScreen) {
  engine::ComponentRegistry registry;
  Game::testing::RegisterShellLayoutTypes(registry);
  RegisterLadderLayoutTypes(registry);
  Game::testing::RegisterWindowStandIns(registry, {"ProposalsLadderWindow", "LadderProposalRewardsWindow",
                                                   "PurchaseProgressWindow", "ProposalsLadderButtonWindow"});
  Game::testing::RegisterPartStandIns(registry, {"LadderProposalView", "LadderProposalItemView",
                                                 "LadderProposalConnection", "LadderProposalRewardItemView"});
  Game::testing::ExpectCleanLayouts(
      registry, {"UI/ProposalsLadderWindow", "UI/LadderProposalRewardsWindow", "UI/PurchaseProgressWindow",
                 "UI/ProposalsLadderButtonWindow", "UI/LadderProposalView", "UI/LadderProposalItemView",
                 "UI/LadderProposalConnection", "UI/LadderProposalRewardItemView"});
}

// The home screen with the ladder button shown, as it is while the ladder runs.
TEST(LadderTemplatesTest, TheHomeScreenLaysOutCleanlyWithTheLadderButtonShown) {
  engine::ComponentRegistry registry;
  Game::testing::HomeViewsFixture::RegisterTemplateTypes(registry);
  Game::testing::RegisterShellLayoutTypes(registry);
  RegisterLadderLayoutTypes(registry);
  Game::testing::RegisterPartStandIns(registry, {"ProposalsLadderButton"});
  Game::testing::ExpectCleanLayouts(registry, {"UI/HomeWindow"});
}

}  // namespace
}  // namespace Game::InAppPurchases
