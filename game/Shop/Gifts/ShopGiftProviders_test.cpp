/*
 * Exercises the two routes by which a claimed gift becomes a shop item: the box opens a closed
 * item so that it can be bought, while the roulette makes an item bought outright. Each test
 * builds its own ShopGiftsFixture and sends gifts through Claim, whose second argument selects the
 * roulette. Results are read back from the shop items, from the box provider's LastGift and from
 * the text events the fixture records. Those events keep their order, so several tests also pin
 * the sequence of steps within one claim.
 */
#include "game/Shop/Gifts/ShopGiftProviders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/async/testing/LogCapture.h"
#include "engine/math/Random.h"
#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/testing/ShopGiftsFixture.h"

namespace Game::Shop {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ShopGiftsFixture;

TEST(ShopBoxGiftProviderTest, ListsOneGiftPerClosedGiftBoxItemInShopOrderWithRepeats) {
  ShopGiftsFixture gifts;
  // The repeated SortCubeShopItem stands for cube_gift_a and cube_gift_b, one entry for each
  // closed item. SortUndo is the entry that caps_gift contributes, as its disappearance below
  // shows.
  EXPECT_EQ(gifts.box->GetAvailableGifts(),
            (std::vector<GiftType>{GiftType::SortCubeShopItem, GiftType::SortCubeShopItem, GiftType::SortBottleShopItem,
                                   GiftType::SortUndo, GiftType::ShapesBlockShopItem, GiftType::BackgroundShopItem}));
  // Opening one cube and the cap removes exactly one entry for each, so six gifts become four and
  // the second cube stays listed.
  gifts.rig.shop->GetItem("cube_gift_a")->OpenToBuy();
  gifts.rig.shop->GetItem("caps_gift")->OpenToBuy();
  EXPECT_EQ(gifts.box->GetAvailableGifts(),
            (std::vector<GiftType>{GiftType::SortCubeShopItem, GiftType::SortBottleShopItem,
                                   GiftType::ShapesBlockShopItem, GiftType::BackgroundShopItem}));
}

// One claim and its expected outcome. With both names null the gift must leave the shop untouched,
// as for Money.
struct GiftCase {
  GiftType gift;
  bool roulette;
  const char* opened;  // by the box provider, else none
  const char* bought;  // by the roulette provider, else none
};

class ShopGiftTypeTest : public ::testing::TestWithParam<GiftCase> {};

// Each gift reaches one provider only; the other leaves the shop alone.
TEST_P(ShopGiftTypeTest, GivesAnItemOfTheGiftsGroupThroughItsOwnProvider) {
  const GiftCase& c = GetParam();
  ShopGiftsFixture gifts;
  gifts.Claim(c.gift, c.roulette);
  const std::string opened = c.opened != nullptr ? c.opened : "";
  EXPECT_EQ(gifts.box->LastGift().value_or(""), opened);
  std::vector<std::string> unlocked;
  // At most one line is expected, and the whole list is compared, so a second unlock by the other
  // provider would fail the case.
  if (c.opened != nullptr) unlocked.push_back(std::string("Unlocked ") + c.opened + " DropBox");
  if (c.bought != nullptr) unlocked.push_back(std::string("Unlocked ") + c.bought + " RouletteGift");
  EXPECT_EQ(gifts.Lines("Unlocked"), unlocked);
  for (const auto& item : gifts.rig.shop->Items()) {
    // Default items are skipped because they can be owned and applied before any gift, as
    // cube_default is.
    if (item->IsDefault()) continue;
    const bool isBought = c.bought != nullptr && item->Id() == c.bought;
    // The open state is compared just for gift box items, since others may be open for reasons
    // unrelated to the claim. A roulette win counts as open too: blocks_gift ends both opened and
    // bought.
    if (item->OpenToBuyCondition() == OpenToBuyCondition::GiftBox) {
      EXPECT_EQ(item->IsOpenedToBuy(), item->Id() == opened || isBought) << item->Id();
    }
    EXPECT_EQ(item->IsBought(), isBought) << item->Id();
    EXPECT_FALSE(item->IsApplied()) << item->Id();
  }
}

// The roulette is not limited to gift box items: it gives cube_coins for cubes but blocks_gift for
// blocks. SortUndo, Money and ShapesHint have no item to give on the route tested.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopGiftTypeTest,
    ::testing::Values(GiftCase{GiftType::SortCubeShopItem, false, "cube_gift_a", nullptr},
                      GiftCase{GiftType::SortBottleShopItem, false, "bottle_gift", nullptr},
                      GiftCase{GiftType::ShapesBlockShopItem, false, "blocks_gift", nullptr},
                      GiftCase{GiftType::BackgroundShopItem, false, "back_gift", nullptr},
                      GiftCase{GiftType::SortUndo, false, nullptr, nullptr},
                      GiftCase{GiftType::Money, false, nullptr, nullptr},
                      GiftCase{GiftType::SortCubeShopItem, true, nullptr, "cube_coins"},
                      GiftCase{GiftType::SortBottleShopItem, true, nullptr, "bottle_coins"},
                      GiftCase{GiftType::ShapesBlockShopItem, true, nullptr, "blocks_gift"},
                      GiftCase{GiftType::BackgroundShopItem, true, nullptr, "back_gift"},
                      GiftCase{GiftType::ShapesHint, true, nullptr, nullptr}));

TEST(ShopBoxGiftProviderTest, OpensTheItemAndAsksForItsClaimWindow) {
  ShopGiftsFixture gifts;
  gifts.Claim(GiftType::SortCubeShopItem);
  // The full sequence is fixed: the item's own update comes first, then the unlock report, and the
  // window is requested once the item is open.
  EXPECT_THAT(gifts.events, ElementsAre("Updated cube_gift_a", "Unlocked cube_gift_a DropBox",
                                        "OpenClaimGiftWindow cube_gift_a SortCubes"));
}

TEST(ShopBoxGiftProviderTest, EveryLaterGiftClearsTheLastOneFirst) {
  ShopGiftsFixture gifts;
  gifts.Claim(GiftType::SortCubeShopItem);
  ASSERT_EQ(gifts.box->LastGift(), "cube_gift_a");
  // The box provider has to react to roulette claims as well, at least by forgetting its last
  // gift; otherwise cube_gift_a would still be reported here.
  gifts.Claim(GiftType::SortCubeShopItem, true);
  EXPECT_FALSE(gifts.box->LastGift().has_value());
  gifts.Claim(GiftType::SortBottleShopItem);
  gifts.Claim(GiftType::SortUndo);
  EXPECT_FALSE(gifts.box->LastGift().has_value());
}

// A gift for a group with nothing left grants nothing, says so, and the signal's other listeners still hear it.
TEST(ShopBoxGiftProviderTest, AGroupWithNothingLeftGrantsNothingAndBreaksNoOtherListener) {
  ShopGiftsFixture gifts;
  // This uses up the one closed gift box bottle, so the next box claim finds nothing.
  gifts.Claim(GiftType::SortBottleShopItem);
  int heard = 0;
  const auto after = gifts.rig.signals->Subscribe<ClaimGift>([&heard] { ++heard; });
  gifts.events.clear();
  engine::testing::LogCapture log(engine::LogLevel::Warning);
  gifts.Claim(GiftType::SortBottleShopItem);
  // Two roulette claims empty the group: bottle_coins, then bottle_gift, which the box had opened
  // but nobody had bought. The claim after them finds nothing.
  gifts.Claim(GiftType::SortBottleShopItem, true);
  gifts.Claim(GiftType::SortBottleShopItem, true);
  EXPECT_FALSE(gifts.box->LastGift().has_value());
  gifts.Claim(GiftType::SortBottleShopItem, true);
  // The four claims made since subscribing are all heard, including the two that granted nothing.
  EXPECT_EQ(heard, 4);
  EXPECT_THAT(gifts.Lines("Unlocked"),
              ElementsAre("Unlocked bottle_coins RouletteGift", "Unlocked bottle_gift RouletteGift"));
  EXPECT_THAT(gifts.Lines("OpenClaimGiftWindow"), ::testing::IsEmpty());
  EXPECT_THAT(log.Lines(), ElementsAre("[Shop] No SortBottles item left to open as a gift.",
                                       "[Roulette] No SortBottles item left to give."));
}

TEST(ShopGiftChooserTest, TheFirstGiftEverSetsTheShopTabOnceAndSavesIt) {
  ShopGiftsFixture gifts;
  // Compared against a baseline, so save requests made while the fixture was set up do not count.
  const auto requestsBefore = gifts.saveRequests->requests;
  gifts.Claim(GiftType::BackgroundShopItem);
  EXPECT_TRUE(gifts.saver->IsTabWithAvailableItemsShown());
  EXPECT_GT(gifts.saveRequests->requests, requestsBefore);
  gifts.Claim(GiftType::SortCubeShopItem);
  gifts.Claim(GiftType::ShapesBlockShopItem, true);
  // Three claims, one of them by roulette, leave a single selection: the group of the first.
  EXPECT_THAT(gifts.groups->selected, ElementsAre(ShopGroup::Backgrounds));
}

// Without randomising, always the first candidate in registration order; with it, a draw of the shared
// generator with equal chances, the one the shop's own gift draws from.
TEST(ShopGiftChooserTest, TakesTheFirstCandidateOrASeededUniformOne) {
  ShopGiftsFixture first;
  first.Claim(GiftType::SortCubeShopItem);
  // The second claim moves on to cube_gift_b because cube_gift_a is already open and no longer a
  // candidate.
  first.Claim(GiftType::SortCubeShopItem);
  EXPECT_THAT(first.Lines("Unlocked"),
              ElementsAre("Unlocked cube_gift_a DropBox", "Unlocked cube_gift_b DropBox"));

  std::map<std::string, int> drawn;
  // Fixed seeds make the result repeatable. A fair choice between two cubes averages 100 of 200
  // draws each, so requiring more than 60 leaves wide room for chance.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    ShopGiftsFixture random(true);
    // Seeded after the fixture is built, so the claim starts from a known generator state.
    engine::Random::Shared().InitState(seed);
    random.Claim(GiftType::SortCubeShopItem);
    ++drawn[random.box->LastGift().value_or("")];
  }
  // Exactly two keys also rules out a claim that gave nothing, which would have been counted under
  // a third.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn["cube_gift_a"], 60);
  EXPECT_GT(drawn["cube_gift_b"], 60);

  engine::Random::Shared().InitState(7);
  ShopGiftsFixture again(true);
  again.Claim(GiftType::SortCubeShopItem);
  // A separate generator with the same seed replays the draw. This matches only if the claim takes
  // the first value after seeding, so building the fixture must not draw from the shared
  // generator. Range excludes its upper bound, giving 0 or 1.
  engine::Random expected(7);
  EXPECT_EQ(again.box->LastGift(), expected.Range(0, 2) == 0 ? "cube_gift_a" : "cube_gift_b");
}

TEST(ShopRouletteGiftProviderTest, OwnsTheItemWithoutApplyingItAndShowsItWhenTheWheelsAnimationEnds) {
  ShopGiftsFixture gifts;
  gifts.Claim(GiftType::SortCubeShopItem, true);
  const auto item = gifts.rig.shop->GetItem("cube_coins");
  EXPECT_TRUE(item->IsBought());
  EXPECT_EQ(gifts.rig.shop->GetAppliedItem(ShopGroup::SortCubes)->Id(), "cube_default");
  // Fired twice to show that the won item is kept after being shown.
  gifts.rig.signals->Fire(ShowClaimedGift{});
  gifts.rig.signals->Fire(ShowClaimedGift{});
  EXPECT_THAT(gifts.Lines("OpenReceived"),
              ElementsAre("OpenReceivedItemPreviewWindow cube_coins SortCubes",
                          "OpenReceivedItemPreviewWindow cube_coins SortCubes"));
}

TEST(ShopRouletteGiftProviderTest, ShowsNothingBeforeAGiftOrAfterOneThatFoundNothing) {
  ShopGiftsFixture gifts;
  gifts.rig.signals->Fire(ShowClaimedGift{});
  // The first two claims win bottle_coins and bottle_gift, and the third finds nothing. The final
  // signal must therefore not fall back to an earlier win.
  gifts.Claim(GiftType::SortBottleShopItem, true);
  gifts.Claim(GiftType::SortBottleShopItem, true);
  gifts.Claim(GiftType::SortBottleShopItem, true);
  gifts.rig.signals->Fire(ShowClaimedGift{});
  EXPECT_THAT(gifts.Lines("OpenReceived"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Game::Shop
