#pragma once

#include "engine/di/DiContainer.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/Shared/TutorialsSystem/TutorialInstaller.h"

namespace Game::Shapes {

// The shapes mode's tutorials: their signals, the two loaders and the two tutorials.
class ShapesTutorialInstaller final : public TutorialInstaller {
 public:
  void InstallBindings() override;
  // The two tutorial windows for templates.
  static void RegisterTemplateTypes(engine::ComponentRegistry& registry);
  // The loaders, each followed by its family's tutorial.
  static void BindTutorials(engine::DiContainer& container);
};

}  // namespace Game::Shapes
