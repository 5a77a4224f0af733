#pragma once

#include <memory>

#include "engine/core/Lifetime.h"
#include "game/ShapesGame/Field/FieldStateProvider.h"
#include "game/ShapesGame/Figures/InjectedComponent.h"

namespace Game::Shapes {

class Figure;
class FigureForm;

// Greys a piece and takes its colliders while its form fits nowhere on the board. With the default field
// state nothing fits, so no shipped piece template carries it.
class Disableable final : public Injected<Disableable> {
 public:
  void Inject(std::shared_ptr<FieldStateProvider> provider) { provider_ = std::move(provider); }
  bool IsActive() const { return isActive_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool CanBePut() const;
  void SetActive(bool isActive);

  std::shared_ptr<FieldStateProvider> provider_;
  engine::WeakRef<FigureForm> figureForm_;
  engine::WeakRef<Figure> figure_;
  bool isActive_ = false;
};

}  // namespace Game::Shapes
