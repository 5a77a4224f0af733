#pragma once

#include <string>

#include "engine/world/Animator.h"

namespace Corvath::Ui {

// The clouds that cover the screen while a window changes: an animator whose boolean parameter `key`
// closes them (true) and opens them again (false).
class CloudsTransition final : public engine::Component {
 public:
  void SetKey(std::string key) { key_ = std::move(key); }
  const std::string& Key() const { return key_; }
  void Show() { SetCovered(true); }
  void Hide() { SetCovered(false); }

 protected:
  void Awake() override { animator_ = GetComponent<engine::Animator>(); }

 private:
  void SetCovered(bool covered) {
    if (animator_ != nullptr) animator_->SetBool(key_, covered);
  }

  engine::Animator* animator_ = nullptr;
  std::string key_ = "CloudTransitionFX";
};

}  // namespace Corvath::Ui
