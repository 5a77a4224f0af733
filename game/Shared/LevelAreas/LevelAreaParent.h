#pragma once

#include <functional>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/templates/TemplateStore.h"
#include "engine/ui/UiEvent.h"
#include "framework/Scripts/Context/InjectableView.h"
#include "game/Shared/Level.h"
#include "game/Shared/LevelAreas/LevelArea.h"

namespace Game {

// The game scene's holder of the level area in play: places a level's area under itself, replacing the
// previous one, and tells the modes about each new area. Registers itself in its provider when it wakes.
class LevelAreaParent final : public Corvath::Core::InjectableViewProvider<LevelAreaParent> {
 public:
  void Inject(engine::TemplateStore& templates) { templates_ = &templates; }

  // Destroys the area in place, instantiates the level's area template (its components injected) and
  // raises LevelInstantiated. Throws when the template cannot be built; nothing is placed then.
  void SetLevel(const std::shared_ptr<Level>& level);
  // Destroys the area in place, if it is still there.
  void CleanUp();
  // The area in place, or null.
  LevelArea* Area() const { return area_.Get(); }

  engine::UiEvent<const std::shared_ptr<Level>&, LevelArea&>& LevelInstantiated() { return levelInstantiated_; }

 private:
  engine::TemplateStore* templates_ = nullptr;
  engine::WeakRef<LevelArea> area_;
  engine::UiEvent<const std::shared_ptr<Level>&, LevelArea&> levelInstantiated_;
};

}  // namespace Game
