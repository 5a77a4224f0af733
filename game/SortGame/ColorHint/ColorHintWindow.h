#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/Shared/Ui/Window.h"
#include "game/Shop/Skins/GameSkinsProviders.h"
#include "game/SortGame/Boosters/ColorHintSystem.h"

namespace Game {

// The level's colour hint as cube pictures of the current cube skin. Input and the challenge clock stop
// while it shows and come back however it goes. The bottle pictures are the template's.
class ColorHintWindow final : public Corvath::Ui::Window {
 public:
  void SetCubesImages(std::vector<engine::Image*> images) { cubesImages_ = std::move(images); }
  void Inject(std::shared_ptr<ColorHintSystem> hints, std::shared_ptr<Shop::ISortCubesSkinsProvider> cubes) {
    hints_ = std::move(hints);
    cubes_ = std::move(cubes);
  }

  // The pictures shown for a hint: one per colour while pictures last; a colour the skin has no sprite for
  // keeps the template's picture, as do the pictures past the hint's colours.
  static void ShowColors(const std::vector<std::int32_t>& colors, const Shop::SortCubesSkin* skin,
                         const std::vector<engine::Image*>& images);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Image*> cubesImages_;
  std::shared_ptr<ColorHintSystem> hints_;
  std::shared_ptr<Shop::ISortCubesSkinsProvider> cubes_;
};

}  // namespace Game
