#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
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

  ShopGroupTabParts parts_;
  ShopWindow* window_ = nullptr;
  ShopGroupView* group_ = nullptr;
  ShopGroupTabDivider* divider_ = nullptr;
};

}  // namespace Game::Shop
