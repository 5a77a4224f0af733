#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/GiftBox/GiftSources.h"
#include "game/Shared/GiftType.h"
#include "game/Shop/Configs/ShopConfigs.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/ShopGroupProvider.h"
#include "game/Shop/Saves/ShopSaver.h"

namespace Game {
struct ClaimGift;
}

namespace Game::Shop {

// The shop group a skin gift type gives; none for the gifts that are no shop skin.
std::optional<ShopGroup> GiftGroup(GiftType gift);
// The gift type that gives an item of the group; the groups no gift names give an undo.
GiftType GroupGift(ShopGroup group);

// What both gift providers share: the collaborators and the choice of the gifted item.
class ShopGiftChooser {
 public:
  ShopGiftChooser(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ShopSaver> saver,
                  std::shared_ptr<ShopConfigs> configs, std::shared_ptr<IShopGroupProvider> groups,
                  std::shared_ptr<IShop> shop)
      : signals_(std::move(signals)),
        saver_(std::move(saver)),
        configs_(std::move(configs)),
        groups_(std::move(groups)),
        shop_(std::move(shop)) {}

  // The first gift ever makes its group the shop's remembered tab. Then one of the group's items that pass the
  // filter, in registration order: the first, or one drawn with equal chances when the configuration
  // randomises gift drops; none when no item passes.
  std::shared_ptr<IShopItem> Choose(ShopGroup group, const std::function<bool(const IShopItem&)>& filter);

 protected:
  engine::SignalBus& Signals() const { return *signals_; }
  IShop& Shop() const { return *shop_; }

 private:
  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<ShopSaver> saver_;
  std::shared_ptr<ShopConfigs> configs_;
  std::shared_ptr<IShopGroupProvider> groups_;
  std::shared_ptr<IShop> shop_;
};

// Turns a gift box's skin gift into an item opened for purchase, which the claim window then offers.
class ShopBoxGiftProvider final : public IShopBoxGiftProvider, public engine::IInitializable, private ShopGiftChooser {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<ShopSaver>,
                                     std::shared_ptr<ShopConfigs>, std::shared_ptr<IShopGroupProvider>,
                                     std::shared_ptr<IShop>>;
  ShopBoxGiftProvider(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ShopSaver> saver,
                      std::shared_ptr<ShopConfigs> configs, std::shared_ptr<IShopGroupProvider> groups,
                      std::shared_ptr<IShop> shop)
      : ShopGiftChooser(std::move(signals), std::move(saver), std::move(configs), std::move(groups), std::move(shop)) {}

  void Initialize() override;
  const std::optional<std::string>& LastGift() const override { return lastGift_; }
  // One gift type per gift-box item not yet open, in the shop's order, repeats kept.
  std::vector<GiftType> GetAvailableGifts() const override;

 private:
  void OnClaimGift(const ClaimGift& gift);

  std::optional<std::string> lastGift_;
  engine::Subscription claimGift_;
};

// The roulette's skin gift: an item neither bought nor owned by default is bought at once, without being
// applied, and shown in the received-item window when the roulette's gift animation ends.
class IShopRouletteGiftProvider {
 public:
  virtual ~IShopRouletteGiftProvider() = default;
};

class ShopRouletteGiftProvider final : public IShopRouletteGiftProvider,
                                       public engine::IInitializable,
                                       private ShopGiftChooser {
 public:
  using Inject = ShopBoxGiftProvider::Inject;
  ShopRouletteGiftProvider(std::shared_ptr<engine::SignalBus> signals, std::shared_ptr<ShopSaver> saver,
                           std::shared_ptr<ShopConfigs> configs, std::shared_ptr<IShopGroupProvider> groups,
                           std::shared_ptr<IShop> shop)
      : ShopGiftChooser(std::move(signals), std::move(saver), std::move(configs), std::move(groups), std::move(shop)) {}

  void Initialize() override;

 private:
  void OnClaimGift(const ClaimGift& gift);
  void ShowClaimedGift();

  std::string lastGiftId_;
  ShopGroup shopGroup_ = ShopGroup::SortCubes;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Shop
