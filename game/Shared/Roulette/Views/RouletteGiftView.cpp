/*
 * Fills a gift's icon and amount text and plays its reveal. An animated Initialize leaves the icon
 * at zero scale and the text transparent, so PlayResultAnimation has to follow to bring them into
 * view. Both tweens are tagged with the component they animate, which is how KillTweens finds
 * them.
 */
#include "game/Shared/Roulette/Views/RouletteGiftView.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/UiTweens.h"
#include "game/Shared/Roulette/Views/RouletteViewRules.h"

namespace Game {

void RouletteGiftView::Initialize(int giftType, const std::string& icon, const std::string& amount, bool animated) {
  engine::Image* image = iconImage.Get();
  engine::Text* text = description.Get();
  if (animated) {
    // A reveal still running would overwrite the start values set below.
    KillTweens();
    if (image) image->GetTransform().SetLocalScale({0, 0, 0});
    if (text) {
      engine::Color color = text->GetColor();
      color.a = 0;
      text->SetColor(color);
    }
  }
  giftType_ = giftType;
  if (image) image->SetSprite(icon);
  if (!text) return;
  // Read once, before SetText replaces the template: after "x{0}" has become "x150" there is no
  // placeholder left to fill.
  if (!patternRead_) {
    pattern_ = text->GetText();
    patternRead_ = true;
  }
  text->GetGameObject().SetActive(!amount.empty());
  if (!amount.empty()) text->SetText(RouletteViewRules::FillPattern(pattern_, amount));
}

void RouletteGiftView::PlayResultAnimation() {
  if (engine::Image* image = iconImage.Get()) {
    engine::TransformTweens::Scale(image->GetTransform(), 1.0f, animDuration).SetEase(scaleEase).SetTarget(*image);
  }
  if (engine::Text* text = description.Get()) engine::UiTweens::Fade(*text, 1, animDuration).SetTarget(*text);
}

void RouletteGiftView::KillTweens() {
  if (engine::Image* image = iconImage.Get()) engine::Tweens::KillByTarget(*image);
  if (engine::Text* text = description.Get()) engine::Tweens::KillByTarget(*text);
}

void RouletteGiftView::OnDestroy() { KillTweens(); }

}  // namespace Game
