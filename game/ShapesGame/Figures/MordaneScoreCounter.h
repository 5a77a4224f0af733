#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/Shared/Configs/MordaneConfigs.h"
#include "game/ShapesGame/Figures/InjectedComponent.h"

namespace Game::Shapes {

class Figure;

// The points label of a piece: "+" and the points per block times its cubes.
class MordaneScoreCounter final : public Injected<MordaneScoreCounter> {
 public:
  void Inject(std::shared_ptr<MordaneConfigs> configs) { configs_ = std::move(configs); }
  // Set by the template.
  void SetParts(Figure* figure, engine::Text* text);

  void SetupText();
  const std::string& Label() const { return label_; }

 private:
  std::shared_ptr<MordaneConfigs> configs_;
  engine::WeakRef<Figure> figure_;
  engine::WeakRef<engine::Text> text_;
  std::string label_;
};

}  // namespace Game::Shapes
