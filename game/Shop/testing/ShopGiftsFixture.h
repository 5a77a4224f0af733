/*
 * Sets up a small shop in memory and drives its gift providers through signals, keeping what they
 * announce as text lines. The configuration comes from two JSON texts whose ids have to agree. The
 * constructor declares the signals, prepares the saver and the rig, starts both providers and only
 * then attaches the recorders. A test calls Claim and reads the outcome through Lines or events.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/testing/DetachedSaveServices.h"
#include "game/Shared/ShellSignals.h"
#include "game/Shop/Gifts/ShopGiftProviders.h"
#include "game/Shop/testing/ShopTestConfigs.h"
#include "game/Shop/testing/ShopTestRig.h"

namespace Game::Shop::testing {

// The remembered shop tab, kept in memory.
class RecordingGroupProvider final : public IShopGroupProvider {
 public:
  // The latest selection wins, and SortCubes stands in until there is one. Earlier selections stay
  // in the list, so a test can check their order as well.
  ShopGroup SelectedGroup() const override { return selected.empty() ? ShopGroup::SortCubes : selected.back(); }
  void SelectGroup(ShopGroup shopGroup) override { selected.push_back(shopGroup); }
  std::vector<ShopGroup> selected;
};

// A prepared shop with gift-box items in every skin group and both gift providers listening. Its lines add
// "Unlocked ID SOURCE", "OpenClaimGiftWindow ID GROUP" and "OpenReceivedItemPreviewWindow ID GROUP" to the
// rig's.
class ShopGiftsFixture {
 public:
  // Every id here needs an entry in ItemsText. SortCubes is the only group with two gift items;
  // the other groups have one each.
  static std::string ShopText(bool randomize) {
    return std::string(R"({"RandomizeGiftDrops": )") + (randomize ? "true" : "false") + R"(, "ShopGroups": [
      {"ShopGroup": "SortCubes", "Items": ["cube_default", "cube_coins", "cube_gift_a", "cube_gift_b"]},
      {"ShopGroup": "SortBottles", "Items": ["bottle_default", "bottle_coins", "bottle_gift"]},
      {"ShopGroup": "BottleCaps", "Items": ["caps_default", "caps_gift"]},
      {"ShopGroup": "ShapesBlocks", "Items": ["blocks_default", "blocks_gift"]},
      {"ShopGroup": "Backgrounds", "Items": ["back_default", "back_gift"]}]})";
  }
  static std::string ItemsText() {
    std::string items = R"({"Items": [)";
    const auto add = [&items](std::string_view id, bool isDefault, std::string_view condition, std::string_view type) {
      // Only the first entry follows the opening bracket directly, so every later one gets a comma
      // in front.
      if (items.back() != '[') items += ",";
      // Coin items cost 50 and all others 1, including the defaults with purchase type "None". The
      // target value is 0 throughout.
      items += ItemJson(id, isDefault, condition, 0, type, type == "Coins" ? 50 : 1);
    };
    add("cube_default", true, "None", "None");
    add("cube_coins", false, "Sort", "Coins");
    add("cube_gift_a", false, "GiftBox", "Rewarded");
    add("cube_gift_b", false, "GiftBox", "Rewarded");
    add("bottle_default", true, "None", "None");
    add("bottle_coins", false, "Sort", "Coins");
    add("bottle_gift", false, "GiftBox", "Rewarded");
    add("caps_default", true, "None", "None");
    add("caps_gift", false, "GiftBox", "Rewarded");
    add("blocks_default", true, "None", "None");
    add("blocks_gift", false, "GiftBox", "Rewarded");
    add("back_default", true, "None", "None");
    add("back_gift", false, "GiftBox", "Rewarded");
    return items + "]}";
  }

  // Passing a bus lets a test share it with the rig; signals already declared there are left as
  // they are.
  explicit ShopGiftsFixture(bool randomize = false, std::shared_ptr<engine::SignalBus> bus = nullptr)
      : configs(MakeConfigs(ShopText(randomize), ItemsText())), rig(configs, std::move(bus)) {
    Declare<ClaimGift>();
    Declare<ShopItemUnlocked>();
    Declare<OpenClaimGiftWindow>();
    Declare<OpenReceivedItemPreviewWindow>();
    Declare<ShowClaimedGift>();
    // Built in the body because saveRequests is declared after rig and is ready only once all
    // member initialisers have run. The saver must exist before rig.Prepare and both providers,
    // which are handed it.
    saver = std::make_shared<ShopSaver>(Corvath::Saves::testing::DetachedServices(saveRequests), configs);
    saver->PrepareInitial();
    rig.Prepare(saver);
    box = std::make_shared<ShopBoxGiftProvider>(rig.signals, saver, configs, groups, rig.shop);
    roulette = std::make_shared<ShopRouletteGiftProvider>(rig.signals, saver, configs, groups, rig.shop);
    box->Initialize();
    roulette->Initialize();
    // Subscribed after the preparation above, so unlocks announced during setup add no line here.
    // ShowClaimedGift is declared but has no recorder of its own.
    Record<ShopItemUnlocked>([](const auto& s) { return "Unlocked " + s.Id + " " + s.Source; });
    Record<OpenClaimGiftWindow>([](const auto& s) {
      return "OpenClaimGiftWindow " + s.Id + " " + std::string(engine::EnumToName(s.ShopGroup));
    });
    Record<OpenReceivedItemPreviewWindow>([](const auto& s) {
      return "OpenReceivedItemPreviewWindow " + s.Id + " " + std::string(engine::EnumToName(s.ShopGroup));
    });
  }

  // The flag travels inside the signal, and both providers are listening on the same bus whichever
  // value it has.
  void Claim(GiftType gift, bool roulette = false) { rig.signals->Fire(ClaimGift{gift, 1, roulette}); }

  // The lines that start with the prefix.
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : events) {
      if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
  }

  std::shared_ptr<ShopConfigs> configs;
  ShopTestRig rig;
  // An alias of the rig's list, so its lines and the fixture's share one sequence in order of
  // arrival. It has to be declared after rig, which it binds to.
  std::vector<std::string>& events = rig.events;
  std::shared_ptr<Corvath::Saves::testing::CountingScheduler> saveRequests =
      std::make_shared<Corvath::Saves::testing::CountingScheduler>();
  std::shared_ptr<ShopSaver> saver;
  std::shared_ptr<RecordingGroupProvider> groups = std::make_shared<RecordingGroupProvider>();
  std::shared_ptr<ShopBoxGiftProvider> box;
  std::shared_ptr<ShopRouletteGiftProvider> roulette;

 private:
  template <class Signal>
  void Declare() {
    // The rig or a bus passed in may have declared the signal already, so it is declared only when
    // absent.
    if (!rig.signals->IsDeclared<Signal>()) rig.signals->DeclareSignal<Signal>().OptionalSubscriber();
  }
  template <class Signal, class Describe>
  void Record(Describe describe) {
    // The handler keeps its own copy of describe, since the argument is gone once Record returns.
    subscriptions_.push_back(
        rig.signals->Subscribe<Signal>([this, describe](const Signal& s) { events.push_back(describe(s)); }));
  }
  // Declared last and so destroyed first, while events and rig, which the handlers write to, still
  // exist.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shop::testing
