/*
 * Keeps the tutorial flags in memory between loading, which replaces the whole record, and saving,
 * which copies it out.
 */
#pragma once

#include <memory>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/TutorialsSystem/MordaneTutorialsDataSave.h"

namespace Game {

// Holds the live "TutorialsDataSave" record: callers set its flags directly and then call Save().
class MordaneTutorialsDataSaver final : public Corvath::Saves::SaveableComponent<MordaneTutorialsDataSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  using SaveableComponent::SaveableComponent;

  // A change made through this reference schedules nothing by itself.
  MordaneTutorialsDataSave& Record() { return save_; }
  const MordaneTutorialsDataSave& Record() const { return save_; }
  void Save() { ScheduleSave(); }

  MordaneTutorialsDataSave Serialize() override { return save_; }
  // Overwrites both flags, so values set before loading are lost; references from Record() stay
  // valid.
  void Deserialize(const MordaneTutorialsDataSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 private:
  MordaneTutorialsDataSave save_;
};

}  // namespace Game
