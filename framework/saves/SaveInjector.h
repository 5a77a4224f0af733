#pragma once

#include <memory>
#include <vector>

#include "framework/saves/SaveComponentInjector.h"
#include "framework/saves/SaveComponentTable.h"

namespace Corvath::Saves {

// Finds, for each service, the injector of its record type.
class ISaveInjector {
 public:
  virtual ~ISaveInjector() = default;
  // One injector per record type of the table, in the table's order; logs the list once.
  virtual void AutoRegisterSaves(const SaveComponentTable& table) = 0;
  // Hands the service its record from the list, or its initial record when the list has none. False when
  // the service could not take its record.
  virtual bool TryInjectSaves(const SaveComponents& saves, ISaveable& persistent, UtcTime lastSaveTime) = 0;
  // The service's record, copied for the save being made.
  virtual SaveComponentPtr GetSave(ISaveable& persistent) = 0;
  // The record of the service's type in the list, or null.
  virtual SaveComponentPtr SaveFor(const SaveComponents& saves, ISaveable& persistent) = 0;
};

class SaveInjector final : public ISaveInjector {
 public:
  void AutoRegisterSaves(const SaveComponentTable& table) override;
  bool TryInjectSaves(const SaveComponents& saves, ISaveable& persistent, UtcTime lastSaveTime) override;
  SaveComponentPtr GetSave(ISaveable& persistent) override;
  SaveComponentPtr SaveFor(const SaveComponents& saves, ISaveable& persistent) override;

  template <class T>
  void RegisterSave() {
    Add(std::make_unique<SaveComponentInjectorOf<T>>(), true);
  }

 private:
  // False when an injector of the same record type is already there.
  bool Add(std::unique_ptr<SaveComponentInjector> injector, bool warnOnDuplicate);
  SaveComponentInjector& InjectorFor(ISaveable& persistent) const;

  std::vector<std::unique_ptr<SaveComponentInjector>> injectors_;
};

}  // namespace Corvath::Saves
