#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "game/Shared/Currencies/CoinsReward.h"
#include "game/Shared/GiftType.h"
#include "game/Shared/Roulette/IRouletteGift.h"
#include "game/Shop/Logic/IShop.h"

// The eight gift kinds of the wheel. Coins go straight into the wallet; boosters and skins reach their owners
// through ClaimGift {RouletteGift true}.
namespace Game {

// A coins sector: pays into the wallet at the spin ("CoinsRouletteGift", which the coin indicator does not
// animate); the indicator shows the balance when the player takes it (UpdateCoins).
class CoinsRouletteGift : public IRouletteGift, public CoinsReward<ICoinsReward> {
 public:
  static constexpr const char* SourceInfo = "CoinsRouletteGift";

  using Inject =
      engine::Constructor<std::shared_ptr<Corvath::Wallet::IWallet>, std::shared_ptr<Corvath::Currencies::MoneyFactory>,
                          std::shared_ptr<engine::SignalBus>>;
  CoinsRouletteGift(std::shared_ptr<Corvath::Wallet::IWallet> wallet,
                    std::shared_ptr<Corvath::Currencies::MoneyFactory> money,
                    std::shared_ptr<engine::SignalBus> signalBus);

  RouletteGiftType GiftType() const override { return RouletteGiftType::Coins; }
  float Count() const override { return static_cast<float>(amount_); }
  float MinCount() const override { return 0; }
  bool IsAvailable() const override { return true; }
  void SetAmount(float amount) override;
  void ApplyGift() override;
  void AnimateApply() override;
  Game::CoinSource CoinSource() const override { return Game::CoinSource::RouletteSector; }

 protected:
  std::int32_t CalculateReward() override { return amount_; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::int32_t amount_ = 0;
};

class CoinsMediumRouletteGift final : public CoinsRouletteGift {
 public:
  using CoinsRouletteGift::CoinsRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::CoinsMedium; }
};

class CoinsLargeRouletteGift final : public CoinsRouletteGift {
 public:
  using CoinsRouletteGift::CoinsRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::CoinsLarge; }
};

// A booster sector: one ClaimGift of the amount to the mode that owns the booster.
class BoosterRouletteGift : public IRouletteGift {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>>;
  explicit BoosterRouletteGift(std::shared_ptr<engine::SignalBus> signalBus) : signalBus_(std::move(signalBus)) {}

  float Count() const override { return static_cast<float>(amount_); }
  float MinCount() const override { return 1; }
  bool IsAvailable() const override { return true; }
  void SetAmount(float amount) override;
  void ApplyGift() override;
  void AnimateApply() override {}

 protected:
  // The shell's gift that the claim carries.
  virtual Game::GiftType StandardGiftType() const = 0;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::int32_t amount_ = 0;
};

class UndoRouletteGift final : public BoosterRouletteGift {
 public:
  using BoosterRouletteGift::BoosterRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::Undo; }

 protected:
  Game::GiftType StandardGiftType() const override { return Game::GiftType::SortUndo; }
};

class AddBottleRouletteGift final : public BoosterRouletteGift {
 public:
  using BoosterRouletteGift::BoosterRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::AddBottle; }

 protected:
  Game::GiftType StandardGiftType() const override { return Game::GiftType::SortAdditionalBottle; }
};

class ShapesHintRouletteGift final : public BoosterRouletteGift {
 public:
  using BoosterRouletteGift::BoosterRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::ShapesHint; }

 protected:
  Game::GiftType StandardGiftType() const override { return Game::GiftType::ShapesHint; }
};

// A skin sector: available while its shop group has an item not bought; the claim goes to the shop's
// roulette handler (one item whatever the amount), and taking it asks the shop to show that item.
class SkinRouletteGift : public IRouletteGift {
 public:
  using Inject = engine::Constructor<std::shared_ptr<engine::SignalBus>, std::shared_ptr<Shop::IShop>>;
  SkinRouletteGift(std::shared_ptr<engine::SignalBus> signalBus, std::shared_ptr<Shop::IShop> shop)
      : signalBus_(std::move(signalBus)), shop_(std::move(shop)) {}

  float Count() const override { return static_cast<float>(amount_); }
  float MinCount() const override { return 1; }
  bool IsAvailable() const override;
  void SetAmount(float amount) override;
  void ApplyGift() override;
  void AnimateApply() override;

 protected:
  virtual Shop::ShopGroup Group() const = 0;
  virtual Game::GiftType StandardGiftType() const = 0;

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  std::shared_ptr<Shop::IShop> shop_;
  std::int32_t amount_ = 0;
};

class SortBallsSkinRouletteGift final : public SkinRouletteGift {
 public:
  using SkinRouletteGift::SkinRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::SortBallsSkin; }

 protected:
  Shop::ShopGroup Group() const override { return Shop::ShopGroup::SortCubes; }
  Game::GiftType StandardGiftType() const override { return Game::GiftType::SortCubeShopItem; }
};

class ShapesBlockSkinSkinRouletteGift final : public SkinRouletteGift {
 public:
  using SkinRouletteGift::SkinRouletteGift;
  RouletteGiftType GiftType() const override { return RouletteGiftType::ShapesBlockSkin; }

 protected:
  Shop::ShopGroup Group() const override { return Shop::ShopGroup::ShapesBlocks; }
  Game::GiftType StandardGiftType() const override { return Game::GiftType::ShapesBlockShopItem; }
};

}  // namespace Game
