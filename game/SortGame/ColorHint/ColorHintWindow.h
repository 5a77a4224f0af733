#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shop/Settings/ShopIconSettings.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"

namespace Game {

// The level's colour hint as cube pictures of the current cube skin, in pictures of the current bottle skin
// (the shop's large preview of it). Input and the challenge clock stop while it shows and come back however
// it goes.
class ColorHintWindow final : public Corvath::Ui::Window {
 public:
  void SetImages(std::vector<engine::Image*> cubes, std::vector<engine::Image*> bottles) {
    cubesImages_ = std::move(cubes);
    bottleImages_ = std::move(bottles);
  }
  void Inject(std::shared_ptr<ColorHintSystem> hints, std::shared_ptr<Shop::ISortCubesSkinsProvider> cubes,
              std::shared_ptr<Shop::ISortBottleSkinProvider> bottles, std::shared_ptr<Shop::ShopIconSettings> icons) {
    hints_ = std::move(hints);
    cubes_ = std::move(cubes);
    bottles_ = std::move(bottles);
    icons_ = std::move(icons);
  }

  // The pictures shown for a hint: one per colour while pictures last; a colour the skin has no sprite for
  // keeps the template's picture, as do the pictures past the hint's colours.
  static void ShowColors(const std::vector<std::int32_t>& colors, const Shop::SortCubesSkin* skin,
                         const std::vector<engine::Image*>& images);
  // Every bottle picture takes the skin's large preview; without a skin or a preview they keep the template's.
  static void ShowBottles(const Shop::SortBottleShopItemSettings* skin, const Shop::ShopIconSettings& icons,
                          const std::vector<engine::Image*>& images);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Image*> cubesImages_;
  std::vector<engine::Image*> bottleImages_;
  std::shared_ptr<ColorHintSystem> hints_;
  std::shared_ptr<Shop::ISortCubesSkinsProvider> cubes_;
  std::shared_ptr<Shop::ISortBottleSkinProvider> bottles_;
  std::shared_ptr<Shop::ShopIconSettings> icons_;
};

}  // namespace Game
