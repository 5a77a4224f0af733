#include "game/SortGame/Hud/BottleSelectionSettingsToggle.h"

#include "engine/objects/GameObject.h"

namespace Game {

void BottleSelectionSettingsToggle::SetLook(engine::Image* image, std::string multipleBlocks, std::string singleBlock,
                                            std::string multipleBlocksText, std::string singleBlockText) {
  image_ = engine::MakeWeak(image);
  multipleBlocks_ = std::move(multipleBlocks);
  singleBlock_ = std::move(singleBlock);
  multipleBlocksText_ = std::move(multipleBlocksText);
  singleBlockText_ = std::move(singleBlockText);
}

// At start, not at wake: a template wakes its components before they are given their services.
void BottleSelectionSettingsToggle::Start() {
  toggle_ = engine::MakeWeak(GetGameObject().GetComponentInChildren<engine::Toggle>());
  text_ = engine::MakeWeak(GetGameObject().GetComponentInChildren<engine::Text>());
  if (!settings_ || !toggle_) return;
  toggle_->SetIsOnWithoutNotify(settings_->TakeAllBlocks);
  // Whatever the new value, the setting flips: the toggle and the setting may disagree, the setting rules.
  changed_ = toggle_->OnValueChanged().AddListener([this](bool) {
    settings_->TakeAllBlocks = !settings_->TakeAllBlocks;
    Refresh();
  });
  Refresh();
}

void BottleSelectionSettingsToggle::Refresh() {
  if (!settings_) return;
  const bool all = settings_->TakeAllBlocks;
  if (engine::Image* image = image_.Get()) image->SetSprite(all ? singleBlock_ : multipleBlocks_);
  if (engine::Text* text = text_.Get()) text->SetText(all ? singleBlockText_ : multipleBlocksText_);
}

void BottleSelectionSettingsToggle::OnDestroy() {
  if (engine::Toggle* toggle = toggle_.Get()) toggle->OnValueChanged().RemoveListener(changed_);
}

}  // namespace Game
