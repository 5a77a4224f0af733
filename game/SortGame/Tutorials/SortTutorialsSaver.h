#pragma once

#include <limits>
#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/SortGame/Tutorials/SortTutorialsSave.h"

namespace Game {

// Holds the live "SortTutorialSave" record. A shown hint is saved at once: waiting for another record's
// save would lose the count to a quit and show the hint past its maximum.
class SortTutorialsSaver final : public Corvath::Saves::SaveableComponent<SortTutorialsSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  using SaveableComponent::SaveableComponent;

  const SortTutorialsSave& Record() const { return save_; }
  void CountShownHint() {
    if (save_.AdditionalFlaskTutorialCounter < std::numeric_limits<std::int32_t>::max()) {
      ++save_.AdditionalFlaskTutorialCounter;
    }
    ScheduleSave();
  }

  SortTutorialsSave Serialize() override { return save_; }
  void Deserialize(const SortTutorialsSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  SortTutorialsSave save_;
};

}  // namespace Game
