/*
 * Holds the version record in memory between the save system's calls: Deserialize replaces it,
 * Serialize hands out a copy, and SetLastUserVersion changes it and asks for a save.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/Game/Flow/VersionData/VersionDataTypes.h"
#include "framework/saves/SaveableComponent.h"

namespace Game::Flow {

// Owns the record "VersionDataSave".
class VersionDataSaver final : public Corvath::Saves::SaveableComponent<VersionDataSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit VersionDataSaver(std::shared_ptr<Corvath::Saves::SaveableServices> services)
      : SaveableComponent(std::move(services)) {}

  VersionDataSave Serialize() override { return currentSave_; }
  void Deserialize(const VersionDataSave& save, Corvath::Saves::UtcTime) override { currentSave_ = save; }

  const VersionDataSave& CurrentSave() const { return currentSave_; }
  void SetLastUserVersion(std::string version) {
    currentSave_.LastUserVersion = std::move(version);
    // Comes after the assignment, so a save made as a result of this call reads the new text.
    ScheduleSave();
  }

 private:
  VersionDataSave currentSave_;
};

}  // namespace Game::Flow
