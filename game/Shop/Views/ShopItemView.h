#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Advertiser/IAdvertiser.h"
#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shop/Logic/IShop.h"
#include "game/Shop/Logic/IShopItem.h"
#include "game/Shop/Settings/ShopIconSettings.h"
#include "game/Shop/Settings/ShopSkinSettings.h"

namespace Game::Shop {

// Shows an item's small icon on each of its images.
class ShopItemPreview : public engine::Component {
 public:
  void Inject(std::shared_ptr<ShopIconSettings> icons) { iconSettings_ = std::move(icons); }
  void SetIcons(std::vector<engine::Image*> icons) { icons_ = std::move(icons); }
  virtual void UpdateView(std::string_view itemId);

 private:
  std::shared_ptr<ShopIconSettings> iconSettings_;
  std::vector<engine::Image*> icons_;
};

// Shows a cube skin's first `skinsCount` sprites, repeated over its images in whole groups; images past the
// last whole group keep their template sprites.
class SortCubesShopItemPreview final : public ShopItemPreview {
 public:
  void Inject(std::shared_ptr<ShopIconSettings> icons, std::shared_ptr<ShopSortCubesSettings> cubes) {
    ShopItemPreview::Inject(std::move(icons));
    cubes_ = std::move(cubes);
  }
  void SetImages(std::vector<engine::Image*> images, int skinsCount) {
    images_ = std::move(images);
    skinsCount_ = skinsCount;
  }
  void UpdateView(std::string_view itemId) override;

 private:
  std::shared_ptr<ShopSortCubesSettings> cubes_;
  std::vector<engine::Image*> images_;
  int skinsCount_ = 4;
};

// Shows two sprites of a block skin: the one at `firstFigureSpriteIndex` on the first figure's images, the one
// at `secondFigureSpriteIndex` on the second's. A skin without the sprite leaves that figure's pictures.
class ShapesBlocksShopItemPreview final : public ShopItemPreview {
 public:
  struct Figures {
    std::vector<engine::Image*> firstFigureImages;
    std::vector<engine::Image*> secondFigureImages;
    int firstFigureSpriteIndex = 5;
    int secondFigureSpriteIndex = 4;
  };
  void Inject(std::shared_ptr<ShopIconSettings> icons, std::shared_ptr<ShopShapesBlocksSettings> blocks) {
    ShopItemPreview::Inject(std::move(icons));
    blocks_ = std::move(blocks);
  }
  void SetFigures(Figures figures) { figures_ = std::move(figures); }
  void UpdateView(std::string_view itemId) override;

 private:
  std::shared_ptr<ShopShapesBlocksSettings> blocks_;
  Figures figures_;
};

// The parts of a cell: the locked face (the unlock condition, or the price and the ways to buy) and the owned
// face (applied or not).
struct ShopItemViewParts {
  ShopItemPreview* preview = nullptr;
  // The part that scales in when the page shows; the cell itself when the template names none.
  engine::Transform* container = nullptr;
  engine::GameObject* selectionOutline = nullptr;
  engine::GameObject* lockedView = nullptr;
  engine::Text* unlockConditionText = nullptr;
  engine::GameObject* closedContainer = nullptr;
  engine::GameObject* readyToBuyContainer = nullptr;
  engine::Text* priceText = nullptr;
  engine::GameObject* moneyBuyButton = nullptr;
  engine::GameObject* adBuyButton = nullptr;
  engine::GameObject* noConnectionText = nullptr;
  engine::GameObject* unlockedView = nullptr;
  engine::GameObject* appliedView = nullptr;
  engine::GameObject* defaultView = nullptr;
};

// One item of a group page. A placeholder cell is the same component without an item.
class ShopItemView final : public engine::Component {
 public:
  void Inject(std::shared_ptr<engine::SignalBus> signals,
              std::vector<std::shared_ptr<Corvath::Ads::IAdvertiser>> advertisers) {
    signals_ = std::move(signals);
    advertiser_ = advertisers.empty() ? nullptr : advertisers.front();
  }
  void SetParts(const ShopItemViewParts& parts) { parts_ = parts; }
  const ShopItemViewParts& Parts() const { return parts_; }

  void Init(std::shared_ptr<IShopItem> item, const std::string& lockedText, std::int32_t price, PurchaseType type);
  void UpdateView();
  // The cell's click, with true: an item open for purchase announces its selection.
  void Select(bool sendAnalytics);
  void Unselect() { SetSelection(false); }
  void SetSelection(bool selected);
  bool IsItem(std::string_view id) const;
  // The cell's buy controls.
  void TryBuy();
  const std::shared_ptr<IShopItem>& ShopItem() const { return item_; }
  engine::Transform& Container() { return parts_.container != nullptr ? *parts_.container : GetTransform(); }

 protected:
  void OnDestroy() override { availability_ = {}; }

 private:
  void FollowAdReadiness();
  void ShowAdReadiness(bool ready);

  std::shared_ptr<engine::SignalBus> signals_;
  std::shared_ptr<Corvath::Ads::IAdvertiser> advertiser_;
  ShopItemViewParts parts_;
  std::shared_ptr<IShopItem> item_;
  engine::Subscription availability_;
};

// A debug control: opens every shop item and owns it.
class ShopDebugMiniPanel final : public engine::Component {
 public:
  void Inject(std::shared_ptr<IShop> shop) { shop_ = std::move(shop); }
  void UnlockAllSkins();

 private:
  std::shared_ptr<IShop> shop_;
};

}  // namespace Game::Shop
