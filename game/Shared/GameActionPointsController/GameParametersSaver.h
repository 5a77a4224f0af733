/*
 * Holds the player's game parameters as a saveable component, together with the two functions that
 * write and read its date text. Callers change the record through Save() and then call SaveData.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injection.h"
#include "framework/saves/SaveableComponent.h"
#include "game/Shared/GameActionPointsController/GameParametersSave.h"

namespace Game {

// "MM/dd/yyyy HH:mm:ss" of a UTC time, and back; none for a text of another form.
std::string FormatInvariantDateTime(Corvath::Saves::UtcTime time);
std::optional<Corvath::Saves::UtcTime> ParseInvariantDateTime(const std::string& text);

// Keeps "GameParametersSave".
class GameParametersSaver final : public Corvath::Saves::SaveableComponent<GameParametersSave> {
 public:
  using Inject = engine::Constructor<std::shared_ptr<Corvath::Saves::SaveableServices>>;
  // The clock is taken from the services once, here; replacing it in the services later does not
  // reach this saver.
  explicit GameParametersSaver(std::shared_ptr<Corvath::Saves::SaveableServices> services)
      : SaveableComponent(services), clock_(services->clock) {}

  // Gives the live record, not a copy; changing it schedules nothing until SaveData is called.
  GameParametersSave& Save() { return save_; }
  const GameParametersSave& Save() const { return save_; }
  void SaveData() { ScheduleSave(); }

  GameParametersSave Serialize() override { return save_; }
  void Deserialize(const GameParametersSave& save, Corvath::Saves::UtcTime) override { save_ = save; }

 protected:
  GameParametersSave PrepareInitialSave() override;

 private:
  std::shared_ptr<Corvath::Saves::IUtcClock> clock_;
  GameParametersSave save_;
};

}  // namespace Game
