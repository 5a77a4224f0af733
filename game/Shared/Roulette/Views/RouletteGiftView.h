#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// One gift on the roulette: a sector of the wheel, or the won gift on the result page. Its text's template
// content is a pattern whose "{0}" takes the amount; with no amount the text is hidden.
class RouletteGiftView final : public engine::Component {
 public:
  engine::WeakRef<engine::Text> description;
  engine::WeakRef<engine::Image> iconImage;
  float animDuration = 0.4f;
  engine::Ease scaleEase = engine::Ease::OutBack;

  // Animated: the icon starts from nothing and the text transparent, until PlayResultAnimation.
  void Initialize(int giftType, const std::string& icon, const std::string& amount, bool animated);
  void PlayResultAnimation();
  int GiftType() const { return giftType_; }

 protected:
  void OnDestroy() override;

 private:
  void KillTweens();

  int giftType_ = 0;
  std::string pattern_;
  bool patternRead_ = false;
};

}  // namespace Game
