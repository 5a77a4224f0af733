#pragma once

#include <map>
#include <memory>
#include <set>
#include <typeindex>

#include "framework/saves/SaveInjector.h"
#include "framework/saves/SaveModel.h"
#include "framework/saves/SaveWorker.h"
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
  // its record is logged and its last stored record is written instead (none: it is left out).
  virtual SaveData CreateSave() = 0;
};

// A record that a service cannot take is never lost: it is kept in a file of its own before any save
// could replace it, and every save of this run writes it back as the file held it, since the service
// then runs on its first-run record.
class Saver final : public ISaver {
 public:
  Saver(std::shared_ptr<ISaveablesRegistry> registry, std::shared_ptr<ISaveInjector> injector,
        std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock,
        std::shared_ptr<ISaveWorker> worker);

  bool LoadFromSave(const SaveData& saveData) override;
  SaveData CreateSave() override;

 private:
  void PrepareAllInitial();
  bool InjectAll(const SaveModel& model);
  void KeepUnapplied(const ISaveable& service, const SaveModel& model, const SaveComponentPtr& record);
  void PostLoadAll(UtcTime lastSaveTime);
  // What the save being made holds for the service; null for nothing.
  SaveComponentPtr RecordOf(ISaveable& service);

  std::shared_ptr<ISaveablesRegistry> registry_;
  std::shared_ptr<ISaveInjector> injector_;
  std::shared_ptr<Serialization> serialization_;
  std::shared_ptr<IUtcClock> clock_;
  std::shared_ptr<ISaveWorker> worker_;
  // By the service's type, which outlives an instance (an address may be reused by another service): the
  // record each service last gave or was given from the file.
  std::map<std::type_index, SaveComponentPtr> lastStored_;
  // The services that could not take their record.
  std::set<std::type_index> unapplied_;
};

}  // namespace Corvath::Saves
