/*
 * Keeps a switch and a date text in the saves, which together can replace the network time with a
 * fixed one. Loading replaces both values through Deserialize and saving copies them out through
 * Serialize, while UpdateSaves changes them during play and asks for a save.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/saves/ISaveComponent.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveJson.h"
#include "framework/saves/SaveableComponent.h"

namespace Game {

struct GlobalDateTimeSave : Corvath::Saves::ISaveComponent {
  bool UseCustomDateTime = false;
  // Kept as plain text and not checked here, so whoever reads it has to parse it and deal with an
  // unreadable date.
  std::string CustomDateTime;
};
CORVATH_SAVE_FIELDS(GlobalDateTimeSave, UseCustomDateTime, CustomDateTime)

}  // namespace Game

CORVATH_SAVE_COMPONENT(Game::GlobalDateTimeSave, "GlobalDateTimeSave");

namespace Game {

// Owns "GlobalDateTimeSave": the debugging mode in which the network time is a fixed custom date and time.
class GlobalDateTimeSaver final : public Corvath::Saves::SaveableComponent<GlobalDateTimeSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  explicit GlobalDateTimeSaver(std::shared_ptr<Corvath::Saves::SaveableServices> services)
      : SaveableComponent(std::move(services)) {}

  GlobalDateTimeSave Serialize() override { return save_; }
  // The time passed along with the save is not used.
  void Deserialize(const GlobalDateTimeSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

  bool UseCustomDateTime() const { return save_.UseCustomDateTime; }
  const std::string& CustomDateTime() const { return save_.CustomDateTime; }
  // For debugging tools.
  void UpdateSaves(bool useCustomDateTime, std::string customDateTime) {
    // Both fields are set before ScheduleSave, so a save made from then on contains the new pair.
    save_.UseCustomDateTime = useCustomDateTime;
    save_.CustomDateTime = std::move(customDateTime);
    ScheduleSave();
  }

 private:
  GlobalDateTimeSave save_;
};

}  // namespace Game
