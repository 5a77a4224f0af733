#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Injection.h"
#include "engine/signals/SignalBus.h"
#include "framework/saves/SaveableComponent.h"
#include "game/JigsawPuzzle/JigsawSave.h"
#include "game/Shared/GiftBox/GiftSources.h"

namespace Game {

class JigsawGallery;

// Keeps "JigsawSave". While the gallery is built and shown each change of it schedules a save made from the
// live pictures; otherwise the last record stays as it is.
class JigsawSaver final : public Corvath::Saves::SaveableComponent<JigsawSave>, public IJigsawPuzzlesProgress {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>,
                                     std::shared_ptr<engine::SignalBus>>;
  JigsawSaver(std::shared_ptr<Corvath::Saves::SaveableServices> saves, std::shared_ptr<engine::SignalBus> signalBus)
      : SaveableComponent(std::move(saves)), signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  // The gallery whose pictures the saves are made from (it lives for the process).
  void Follow(const JigsawGallery* gallery) { gallery_ = gallery; }

  JigsawSave& CurrentSave() { return save_; }
  const JigsawSave& CurrentSave() const { return save_; }
  // Schedules a save while the gallery is active.
  void Save();

  bool NotAllPuzzlesPassed() const override;
  std::int32_t PassedPuzzlesCount() const override;

  JigsawSave Serialize() override;
  void Deserialize(const JigsawSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 protected:
  JigsawSave PrepareInitialSave() override { return {}; }

 private:
  std::shared_ptr<engine::SignalBus> signalBus_;
  const JigsawGallery* gallery_ = nullptr;
  JigsawSave save_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game
