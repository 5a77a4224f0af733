#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/ShapesGame/Tutorials/ShapesTutorialsSave.h"

namespace Game::Shapes {

// Holds the live "ShapesTutorialSave" record; the hint tutorial raises its counter and saves.
class ShapesTutorialsSaver final : public Corvath::Saves::SaveableComponent<ShapesTutorialsSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  using SaveableComponent::SaveableComponent;

  ShapesTutorialsSave& LastSave() { return save_; }
  const ShapesTutorialsSave& LastSave() const { return save_; }
  // A changed counter is written with the next save file write, not only with another record's.
  void Save() { ScheduleSave(); }

  ShapesTutorialsSave Serialize() override { return save_; }
  void Deserialize(const ShapesTutorialsSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 protected:
  ShapesTutorialsSave PrepareInitialSave() override { return {}; }

 private:
  ShapesTutorialsSave save_;
};

}  // namespace Game::Shapes
