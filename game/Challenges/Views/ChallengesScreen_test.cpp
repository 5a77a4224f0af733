// The challenges page's cards: prices, states, the reach text and buying.

#include "game/Challenges/Views/ChallengesScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/templates/TemplateInstantiator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Challenges/Views/ChallengeTemplates.h"
#include "game/Challenges/Views/UnlockChallengesDebug.h"
#include "game/Challenges/testing/ChallengesRig.h"
#include "game/Shared/Challenges/ChallengeSignals.h"
#include "game/Shared/Currencies/Coin.h"
#include "game/Shared/Views/testing/WindowTestApp.h"
#include "game/Shared/testing/TestWallet.h"
#include "game/SortGame/Tutorials/BuyChallengeButton.h"
#include "game/SortGame/Tutorials/PlayChallengeButton.h"

namespace Game {
namespace {

TEST(ChallengePricesTest, AnUnpricedCardCostsThePreviousPricePlusTheStep) {
  ChallengesPricingConfig pricing;
  pricing.ChallengePrices.Entries = {{1, 50}, {2, 80}};
  pricing.PriceIncrementStep = 40;
  // One object serves the whole loop, because the price of an unlisted number builds on the one
  // returned before it.
  ChallengePrices prices;
  std::vector<std::int32_t> made;
  for (std::int32_t number = 1; number <= 5; ++number) made.push_back(prices.Next(pricing, number));
  // Numbers 1 and 2 take their listed prices; from there 80 + 40 = 120, 120 + 40 = 160 and 160 +
  // 40 = 200.
  EXPECT_THAT(made, ::testing::ElementsAre(50, 80, 120, 160, 200));
}

TEST(ChallengeCardsTest, TheStateFollowsReachCompletionThePreviousOneAndThePurchase) {
  struct Row {
    ChallengeCardFacts facts;
    ChallengeCardState state;
  };
  using S = ChallengeCardState;
  // The rows fix the order of precedence. Being out of reach wins over everything else, completion
  // wins over a missing purchase, and the purchase decides between Unlocked and Locked only once
  // the previous challenge is completed.
  const std::vector<Row> rows = {
      {{.available = false, .completed = true, .previousCompleted = true, .bought = true}, S::NotAvailable},
      {{.available = true, .completed = true, .previousCompleted = false, .bought = false}, S::Completed},
      {{.available = true, .completed = false, .previousCompleted = true, .bought = true}, S::Unlocked},
      {{.available = true, .completed = false, .previousCompleted = true, .bought = false}, S::Locked},
      {{.available = true, .completed = false, .previousCompleted = false, .bought = true}, S::CompletePrevious},
      {{.available = true, .completed = false, .previousCompleted = false, .bought = false}, S::CompletePrevious},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(ChallengeCards::StateOf(rows[i].facts), rows[i].state) << "row " << i;
  }
}

TEST(ChallengeCardsTest, TheReachTextNamesTheModeAndTheTarget) {
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::TimeAttack, 10}), "Reach \nTimeAttack \nLevel 10");
  // The Mordane mode is shown to the player as Shapes, unlike the other two, whose text matches
  // their enumerator. The line breaks belong to the expected text.
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::Mordane, 13}), "Reach \nShapes \nLevel 13");
  EXPECT_EQ(ChallengeCards::ReachText({ChallengeRuleMode::Sort, 5}), "Reach \nSort \nLevel 5");
}

// Pages of the packaged card over the challenges rig, in an application whose container fills the cards.
class ChallengeCardsPageTest : public ::testing::Test {
 protected:
  ChallengeCardsPageTest() {
    RegisterChallengeTemplates(app_.Components());
    app_.Components().Register<BuyChallengeButton>("BuyChallengeButton");
    app_.Components().Register<PlayChallengeButton>("PlayChallengeButton");
    app_.Declare<ChallengeBought>();
    app_.Declare<NotEnoughCoins>();
    app_.Declare<DebugUnlockEveryChallenge>();
    app_.Declare<FadeIn>();
    app_.Declare<SwitchToChallenges>();
    app_.Declare<ChallengeStarting>();
    // Collects the level number of each signal in order, repeats included, so tests can tell a
    // single announcement from a repeated one.
    app_.Subscribe<ChallengeBought>([this](const ChallengeBought& b) { bought.push_back(b.Challenge.LevelNumber); });
    app_.Trace<NotEnoughCoins>("NotEnoughCoins");
    // Only the coin shortage and the fade are traced, so the exact trace comparisons below are not
    // disturbed by the other declared signals.
    app_.Trace<FadeIn>("FadeIn");
    money_->Register<Coin>();
    wallet_->spends = true;
    // With the step of 40 below, cards 1 to 4 cost 50, 80, 120 and 160.
    rig_.configs->ChallengesPricing.ChallengePrices.Entries = {{1, 50}, {2, 80}};
    rig_.configs->ChallengesPricing.PriceIncrementStep = 40;
    engine::DiContainer& c = app_.Container();
    // The container gives the cards the rig's own objects, so what a card saves or asks for can be
    // checked on the rig directly.
    c.Bind<ChallengesSaver>().FromInstance(rig_.saver);
    c.Bind<ChallengeAvailabilityChecker>().FromInstance(rig_.availability);
    c.Bind<ChallengesLevelProvider>().FromInstance(rig_.provider);
    c.Bind<Corvath::Wallet::IWallet>().FromInstance(wallet_);
    c.Bind<Corvath::Currencies::MoneyFactory>().FromInstance(money_);
  }

  // Challenges 1..count, all within reach; the save entries are given before the page is made.
  void Load(int count) {
    rig_.Configure(count, 0);
    rig_.loader->Load();
  }
  void Record(std::int32_t number, bool unlocked, bool completed, std::int32_t stars = 0) {
    // Appends without looking for an earlier entry of the same number, so record each challenge
    // once per test.
    rig_.saver->LastSave().Challenges.push_back(
        {.LevelNumber = number, .Unlocked = unlocked, .Completed = completed, .Stars = stars});
  }
  ChallengesScreen& Page() {
    // A new factory for each page starts its prices afresh, since the running price is kept in the
    // factory.
    auto factory = std::make_shared<ChallengeViewsFactory>(app_.Container().Resolve<engine::TemplateStore>(),
                                                           std::make_shared<ChallengesViewSettings>(), rig_.configs,
                                                           app_.Container().Resolve<engine::SignalBus>());
    engine::GameObject& page = engine::RectTransform::CreateObject("Challenges");
    auto& screen = page.AddComponent<ChallengesScreen>();
    screen.Inject(app_.Container().Resolve<engine::SignalBus>(), factory, rig_.loader);
    // The page itself is the cards' parent and there is no list to scroll; the scrolling test sets
    // its own parts later.
    screen.SetParts(&page, nullptr);
    screen.Initialize();
    app_.Engine().Frame();
    return screen;
  }

  static engine::GameObject& Part(const ChallengeView& card, const std::string& path) {
    engine::Transform* found = card.GetTransform().Find(path);
    // Throwing with the path makes a part missing from the template fail by name instead of
    // through a null pointer.
    if (found == nullptr) throw std::invalid_argument("no " + path + " on the card");
    return found->GetGameObject();
  }
  static std::vector<std::string> ShownStates(const ChallengeView& card) {
    std::vector<std::string> shown;
    // The result follows this fixed order, not the order of activation. More than one state can be
    // listed, as while the sale view fades out over the play button.
    for (const char* state : {"NotAvailable", "Locked", "Unlocked", "Completed", "CompletePrevious"}) {
      if (Part(card, state).ActiveSelf()) shown.emplace_back(state);
    }
    return shown;
  }
  static std::string TextOf(const ChallengeView& card, const std::string& path) {
    return Part(card, path).GetComponent<engine::Text>()->GetText();
  }
  // A tap, through the one-click guard of the play buttons.
  static void Tap(const ChallengeView& card, const std::string& path) {
    engine::PointerEventData data;
    Part(card, path).GetComponent<engine::Button>()->OnPointerClick(data);
  }
  static float LockedAlpha(const ChallengeView& card) {
    return Part(card, "Locked").GetComponent<engine::CanvasGroup>()->Alpha();
  }

  testing::WindowTestApp app_{"UI/ChallengeView"};
  testing::ChallengesRig rig_;
  std::shared_ptr<Game::testing::TestWallet> wallet_ = std::make_shared<Game::testing::TestWallet>();
  std::shared_ptr<Corvath::Currencies::MoneyFactory> money_ = std::make_shared<Corvath::Currencies::MoneyFactory>();
  std::vector<std::int32_t> bought;
};

TEST_F(ChallengeCardsPageTest, EachCardShowsOneStateViewWithItsTexts) {
  Load(6);
  Record(1, true, true, 2);
  Record(2, true, false);
  Record(3, false, true, 1);  // won without buying
  // Index 5 is the sixth challenge. Its rule is replaced after loading but before the page is
  // made, so the card is built with a target that has not been reached.
  rig_.loader->ChallengesData().at(5).Config->OpenRule = {ChallengeRuleMode::TimeAttack, 10};
  const ChallengesScreen& page = Page();
  struct Row {
    std::string state;
    std::vector<std::pair<std::string, std::string>> texts;
    std::int32_t stars = -1;  // filled stars of the state's panel, when it has one
  };
  // Card 3 is completed although card 2 is not, which makes card 4 available for sale, and card 5
  // in turn waits for card 4. The price of card 4 is 80 + 40 + 40 = 160: card 3 shows no price but
  // still takes its step.
  const std::vector<Row> rows = {
      {"Completed", {{"Completed/Number", "1"}}, 2},
      {"Unlocked",
       {{"Unlocked/Number", "2"}, {"Unlocked/Reward", std::to_string(rig_.loader->ChallengesData()[1].Reward->Coins)}},
       0},
      {"Completed", {{"Completed/Number", "3"}}, 1},
      {"Locked", {{"Locked/Number", "4"}, {"Locked/BuyButton/Price", "160"}}},
      {"CompletePrevious", {{"CompletePrevious/Number", "5"}}},
      {"NotAvailable", {{"NotAvailable/Number", "6"}, {"NotAvailable/Reach", "Reach \nTimeAttack \nLevel 10"}}},
  };
  ASSERT_EQ(page.Cards().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ChallengeView& card = *page.Cards()[i];
    EXPECT_THAT(ShownStates(card), ::testing::ElementsAre(rows[i].state)) << "card " << i + 1;
    for (const auto& [path, text] : rows[i].texts) EXPECT_EQ(TextOf(card, path), text) << "card " << i + 1;
    // Rows that leave stars at -1 have no star panel to look up, so the check is left out for
    // them. A value of 0 is still checked.
    if (rows[i].stars >= 0) {
      EXPECT_EQ(Part(card, rows[i].state + "/Stars").GetComponent<StarsPanel>()->FilledCount(), rows[i].stars)
          << "card " << i + 1;
    }
  }
  // Of the six cards only the second is bought and not yet completed, and showing a card in that
  // state announces the purchase. Card 1 is unlocked too, but its completion takes precedence.
  EXPECT_THAT(bought, ::testing::ElementsAre(2));
}

TEST_F(ChallengeCardsPageTest, OnlyTheFirstCardKeepsTheTutorialMarkers) {
  Load(3);
  const ChallengesScreen& page = Page();
  std::vector<std::size_t> markers;
  for (const ChallengeView* card : page.Cards()) {
    // Passing true also searches inactive objects, which is needed because the markers can sit in
    // state views that are hidden at the moment.
    markers.push_back(card->GetGameObject().GetComponentsInChildren<BuyChallengeButton>(true).size() +
                      card->GetGameObject().GetComponentsInChildren<PlayChallengeButton>(true).size());
  }
  // The first card has two markers in total; on the later ones the screen removes both kinds.
  EXPECT_THAT(markers, ::testing::ElementsAre(2, 0, 0));
}

TEST_F(ChallengeCardsPageTest, WithTooFewCoinsACardStaysLockedAndAsksForCoins) {
  Load(2);
  // Ten less than the first card's price of 50.
  wallet_->balance = 40;
  const ChallengeView& first = *Page().Cards()[0];
  Tap(first, "Locked/BuyButton");
  // Waiting a full second would let a wrongly started fade run, so the alpha of 1 below shows that
  // none began.
  app_.Engine().Seconds(1);
  EXPECT_THAT(ShownStates(first), ::testing::ElementsAre("Locked"));
  EXPECT_FLOAT_EQ(LockedAlpha(first), 1);
  EXPECT_THAT(app_.trace, ::testing::ElementsAre("NotEnoughCoins"));
  EXPECT_EQ(rig_.provider->LastLevelNumber(), 1);
  EXPECT_EQ(wallet_->balance, 40);
  EXPECT_FALSE(rig_.saver->IsUnlocked(1));
}

TEST_F(ChallengeCardsPageTest, BuyingSavesTheCardShowsItsPlayButtonAndFadesTheSaleOut) {
  Load(2);
  wallet_->balance = 200;
  ChallengesScreen& page = Page();
  const ChallengeView& first = *page.Cards()[0];
  Tap(first, "Locked/BuyButton");
  Tap(first, "Locked/BuyButton");  // the button lets go of the purchase once paid
  // One payment of 50 from 200 leaves 150; a second charge would leave 100.
  EXPECT_EQ(wallet_->balance, 150);
  EXPECT_THAT(wallet_->reasons, ::testing::ElementsAre("Challenge_1"));
  EXPECT_TRUE(rig_.saver->IsUnlocked(1));
  EXPECT_EQ(rig_.provider->LastLevelNumber(), 1);
  EXPECT_THAT(ShownStates(first), ::testing::ElementsAre("Locked", "Unlocked"));  // fading out over the play button
  // The first look comes partway through the fade and the second 0.15 + 0.3 = 0.45 seconds in,
  // after its end. A change of the fade's length has to keep it between these two moments, or the
  // test must change with it.
  app_.Engine().Seconds(0.15);
  EXPECT_GT(LockedAlpha(first), 0.0F);
  EXPECT_LT(LockedAlpha(first), 1.0F);
  app_.Engine().Seconds(0.3);
  EXPECT_THAT(ShownStates(first), ::testing::ElementsAre("Unlocked"));
  page.UpdateView();  // every refresh of a bought card tells it again
  // The first entry comes from the purchase and the second from the refresh just above, so a
  // listener has to accept the same challenge more than once.
  EXPECT_THAT(bought, ::testing::ElementsAre(1, 1));
  // Buying challenge 1 does not complete it, so the second card still waits for it.
  EXPECT_THAT(ShownStates(*page.Cards()[1]), ::testing::ElementsAre("CompletePrevious"));
}

TEST_F(ChallengeCardsPageTest, APlayButtonAnswersOneTapUntilItsViewIsShownAgain) {
  Load(2);
  Record(1, true, false);
  Record(2, true, true, 3);
  const ChallengesScreen& page = Page();
  // The unlocked and the completed view each have a play button of their own, so both are put
  // through the same steps.
  for (const auto& [index, state] :
       std::vector<std::pair<std::size_t, std::string>>{{0, "Unlocked"}, {1, "Completed"}}) {
    const ChallengeView& card = *page.Cards()[index];
    app_.trace.clear();
    Tap(card, state + "/PlayButton");
    Tap(card, state + "/PlayButton");
    // FadeIn is fired within the tap itself, while the switch to challenge play follows half a
    // second later, so the trace can be read without running any frames.
    EXPECT_THAT(app_.trace, ::testing::ElementsAre("FadeIn")) << state;
    // The home window hides for the play and shows again after it.
    page.GetGameObject().SetActive(false);
    page.GetGameObject().SetActive(true);
    // Becoming active again makes the button accept a tap once more. The trace was not cleared in
    // between, so the second FadeIn joins the first.
    Tap(card, state + "/PlayButton");
    EXPECT_THAT(app_.trace, ::testing::ElementsAre("FadeIn", "FadeIn")) << state;
  }
}

TEST_F(ChallengeCardsPageTest, TheDebugControlShowsEveryCardBoughtWithoutBuyingOrSaving) {
  Load(3);
  // Completed, on sale and waiting for the previous one: the three cards start in three different
  // states.
  Record(1, true, true, 1);
  const ChallengesScreen& page = Page();
  // The panel is built from a template so that the control gets its buttons the usual way, by the
  // names listed in unlockButtons.
  const auto control = nlohmann::json::parse(R"({
    "name": "DebugPanel", "transform": {"type": "RectTransform"},
    "components": [{"type": "UnlockChallengesDebug", "unlockButtons": ["Unlock"]}],
    "children": [{"name": "Unlock", "transform": {"type": "RectTransform"}, "components": [{"type": "Button"}]}]})");
  engine::GameObject& panel = engine::TemplateInstantiator(app_.Components()).Instantiate(control, nullptr, "Debug");
  // Drops whatever was announced while the page was made, leaving only the signals caused by the
  // press.
  bought.clear();
  panel.GetTransform().Find("Unlock")->GetGameObject().GetComponent<engine::Button>()->Press();
  EXPECT_THAT(bought, ::testing::ElementsAre(1, 2, 3));
  // The completed view gives way to the play view, although the save still records the challenge
  // as completed.
  EXPECT_THAT(ShownStates(*page.Cards()[0]), ::testing::ElementsAre("Unlocked"));
  // The sale view is left as it was, under the play button.
  EXPECT_THAT(ShownStates(*page.Cards()[1]), ::testing::ElementsAre("Locked", "Unlocked"));
  EXPECT_THAT(ShownStates(*page.Cards()[2]), ::testing::ElementsAre("Unlocked"));
  // Challenge 1 is left out of these checks because the test recorded it as unlocked itself.
  EXPECT_FALSE(rig_.saver->IsUnlocked(2));
  EXPECT_FALSE(rig_.saver->IsUnlocked(3));
  EXPECT_TRUE(wallet_->reasons.empty());
}

TEST_F(ChallengeCardsPageTest, TheListShowsItsTopHalfASecondAfterThePageOpens) {
  Load(1);
  ChallengesScreen& page = Page();
  engine::RectTransform& viewport =
      *engine::RectTransform::Of(engine::RectTransform::CreateObject("Viewport", &page.GetTransform()));
  viewport.SetSizeDelta({300, 300});
  engine::RectTransform& content =
      *engine::RectTransform::Of(engine::RectTransform::CreateObject("Content", &viewport));
  // Content 2000 high in a viewport of 300 leaves 1700 to scroll, so top and bottom are different
  // positions.
  content.SetSizeDelta({300, 2000});
  auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  scroll.SetHorizontal(false);
  // Replaces the parts given in Page(), which had no list; the cards already exist and stay where
  // they are.
  page.SetParts(&content.GetGameObject(), &scroll);
  app_.Engine().Frame();
  // Starts at the bottom, 0, so that a move to the top, 1, can be seen.
  scroll.SetVerticalNormalizedPosition(0);
  page.SetNormalizedPosition();
  // The delay is 0.5 seconds: at 0.4 the list has not moved yet, and 0.2 later, at 0.6, it has.
  app_.Engine().Seconds(0.4);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3);
  app_.Engine().Seconds(0.2);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-3);
}

}  // namespace
}  // namespace Game
