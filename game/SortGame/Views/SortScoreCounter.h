#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/ui/Text.h"
#include "game/Shared/Configs/MordaneConfigs.h"

namespace Game {

// A bottle's points label: "+" and what a sorted bottle of four cubes is worth.
class SortScoreCounter final : public engine::Component {
 public:
  void Inject(std::shared_ptr<MordaneConfigs> configs) { configs_ = std::move(configs); }
  void SetText(engine::Text* text) { text_ = engine::MakeWeak(text); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<MordaneConfigs> configs_;
  engine::WeakRef<engine::Text> text_;
};

}  // namespace Game
