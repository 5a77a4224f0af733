#pragma once

#include <memory>

#include "framework/saves/SaveInjector.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/SaveablesRegistry.h"
#include "framework/saves/Serialization.h"

namespace Corvath::Saves {

// Builds a save from every registered service and hands a loaded save back to them.
class ISaver {
 public:
  virtual ~ISaver() = default;
  // The services that cannot take their record start from their initial one; the others still load. True
  // when every service took its record.
  virtual bool LoadFromSave(const SaveData& saveData) = 0;
  // A local save holding a copy of every service's record, in registry order. A service that cannot give
  // its record is logged and left out of this save only.
  virtual SaveData CreateSave() = 0;
};

class Saver final : public ISaver {
 public:
  Saver(std::shared_ptr<ISaveablesRegistry> registry, std::shared_ptr<ISaveInjector> injector,
        std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock);

  bool LoadFromSave(const SaveData& saveData) override;
  SaveData CreateSave() override;

 private:
  void PrepareAllInitial();
  bool InjectAll(const SaveModel& model);
  void PostLoadAll(UtcTime lastSaveTime);

  std::shared_ptr<ISaveablesRegistry> registry_;
  std::shared_ptr<ISaveInjector> injector_;
  std::shared_ptr<Serialization> serialization_;
  std::shared_ptr<IUtcClock> clock_;
};

}  // namespace Corvath::Saves
