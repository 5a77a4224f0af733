/*
 * Gives each newly instantiated level area its figure: the parent's event brings the level and the
 * area, the loading service turns the level number into an id, and the id becomes the gathered
 * figure address of the area's MordaneLevel. Inject has to come before Start, which hooks the
 * listener that OnDestroy removes.
 */
#include "game/ShapesGame/Level/MordaneLevelParent.h"

#include "engine/core/Log.h"
#include "game/Shared/Level.h"
#include "game/ShapesGame/Level/MordaneLevel.h"

namespace Game::Shapes {

void MordaneLevelParent::Inject(std::shared_ptr<Corvath::Core::IProvider<LevelAreaParent>> parent,
                                std::vector<std::shared_ptr<IMordaneLevelLoadingService>> loading) {
  parent_ = std::move(parent);
  // Only the first service is used. An empty list leaves null, which is reported when a level
  // arrives, not here.
  loading_ = loading.empty() ? nullptr : loading.front();
}

void MordaneLevelParent::Start() {
  LevelAreaParent* parent = parent_ ? parent_->Instance() : nullptr;
  if (parent == nullptr) return;
  subscribed_ = engine::MakeWeak(parent);
  listener_ = parent->LevelInstantiated().AddListener(
      [this](const std::shared_ptr<Level>& level, LevelArea& area) { OnLevelInstantiated(level, area); });
}

void MordaneLevelParent::OnDestroy() {
  // The weak reference is empty if no parent was found or it has already gone, and then there is
  // nothing to unhook.
  if (LevelAreaParent* parent = subscribed_.Get()) parent->LevelInstantiated().RemoveListener(listener_);
}

void MordaneLevelParent::OnLevelInstantiated(const std::shared_ptr<Level>& level, LevelArea& area) {
  if (loading_ == nullptr) {
    engine::Log::Error("MordaneLevelParent -> mordaneLevelLoadingService is null");
    return;
  }
  const std::string id = loading_->GetLevelId(level->LevelNumber());
  engine::Log::Info("Loaded " + id);
  MordaneLevel* mordane = area.GetGameObject().GetComponent<MordaneLevel>();
  if (mordane == nullptr) {
    engine::Log::Error("MordaneLevelParent -> MordaneLevel is null");
    return;
  }
  mordane->SetGatheredFigureAddress(id);
}

}  // namespace Game::Shapes
