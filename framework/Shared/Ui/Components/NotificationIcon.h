#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Text.h"

namespace Corvath::Ui {

// A counter badge: counts by key, shown with their total while the total is not zero.
class NotificationIcon final : public engine::Component {
 public:
  // Replaces the key's count.
  void Set(const std::string& key, int count);
  int Value() const { return value_; }
  void SetValue(int value) { Set("_", value); }
  // Deactivates at once.
  void QuickHide();
  bool Shown() const { return currentValue_; }

 protected:
  void Awake() override;

 private:
  void Show();
  void Hide();
  std::string Label() const { return std::to_string(value_); }

  engine::Text* text_ = nullptr;
  bool currentValue_ = false;
  int value_ = 0;
  std::vector<std::pair<std::string, int>> values_;
};

}  // namespace Corvath::Ui
