#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Shop/Configs/ShopEnums.h"

namespace Game::Shop {

class ShopGroupView;
class ShopWindow;

// The line between two tabs, lit beside the selected one.
class ShopGroupTabDivider final : public engine::Component {
 public:
  void SetParts(engine::GameObject* active, engine::GameObject* disabled) {
    active_ = active;
    disabled_ = disabled;
  }
  void Toggle(bool isActive);

 private:
  engine::GameObject* active_ = nullptr;
  engine::GameObject* disabled_ = nullptr;
};

struct ShopGroupTabAnimatorParts {
  engine::Transform* active = nullptr;
  engine::Transform* inactive = nullptr;
  engine::Graphic* activeFrame = nullptr;
  engine::Graphic* inactiveFrame = nullptr;
  engine::Graphic* selectedGradient = nullptr;
  float duration = 1;
  float yDistance = 25;
  engine::Ease ease = engine::Ease::InSine;
};

// A tab's decoration: selected, its two transforms rise by `yDistance` while the gradient and the active
// frame fade in and the inactive frame out; unselected, the mirror.
class ShopGroupTabAnimator final : public engine::Component {
 public:
  void SetParts(const ShopGroupTabAnimatorParts& parts) { parts_ = parts; }
  void Select() { Animate(true); }
  void Unselect() { Animate(false); }
  // The end state of Select or Unselect at once.
  void Toggle(bool isActive);
  bool IsAnimating() const { return tween_.IsActive(); }

 protected:
  void OnDestroy() override { tween_.Kill(); }

 private:
  void Animate(bool isActive);

  ShopGroupTabAnimatorParts parts_;
  engine::Sequence tween_;
};

struct ShopGroupTabParts {
  std::vector<engine::Text*> groupNameTexts;
  engine::Color activeTabTextColor;
  engine::Color defaultTabTextColor;
  engine::GameObject* selectedTabView = nullptr;
  engine::GameObject* defaultTabView = nullptr;
  // The selected background and its left and right insets for a middle, the first and the last tab.
  engine::RectTransform* selectedBg = nullptr;
  engine::Vector2 selectedBgDefaultSize;
  engine::Vector2 selectedBgFirstIndexSize;
  engine::Vector2 selectedBgLastIndexSize;
  ShopGroupTabAnimator* animator = nullptr;
};

// One group's tab: its button selects the group's page.
class ShopGroupTab final : public engine::Component {
 public:
  void SetParts(ShopGroupTabParts parts) { parts_ = std::move(parts); }
  void Setup(ShopWindow& window, ShopGroupView& group, ShopGroupTabDivider* divider, int index, int count);

  // The tab's button: nothing when it is selected already.
  void Select();
  void Activate() { Toggle(true); }
  void Deactivate() { Toggle(false); }
  bool IsSelected() const;
  Game::Shop::ShopGroup ShopGroup() const;

 private:
  void Toggle(bool isActive);
  void ToggleAnimator(bool isActive);

  ShopGroupTabParts parts_;
  // The first switch (the window's opening) sets the decoration at once; later ones animate it.
  bool animatorSet_ = false;
  ShopWindow* window_ = nullptr;
  ShopGroupView* group_ = nullptr;
  ShopGroupTabDivider* divider_ = nullptr;
};

}  // namespace Game::Shop
