#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/SortGame/Settings/SortBottleSelectionSettings.h"

namespace Game {

// The HUD's switch between lifting a bottle's whole top run and one block. It flips the loaded settings
// only, so the next launch starts from the asset's value again. It shows the choice a tap would make.
class BottleSelectionSettingsToggle final : public engine::Component {
 public:
  void Inject(std::shared_ptr<SortBottleSelectionSettings> settings) { settings_ = std::move(settings); }
  void SetLook(engine::Image* image, std::string multipleBlocks, std::string singleBlock,
               std::string multipleBlocksText, std::string singleBlockText);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();

  std::shared_ptr<SortBottleSelectionSettings> settings_;
  engine::WeakRef<engine::Image> image_;
  std::string multipleBlocks_;
  std::string singleBlock_;
  std::string multipleBlocksText_;
  std::string singleBlockText_;
  engine::WeakRef<engine::Toggle> toggle_;
  engine::WeakRef<engine::Text> text_;
  engine::UiEvent<bool>::ListenerId changed_ = 0;
};

}  // namespace Game
