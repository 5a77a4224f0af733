/*
 * Keeps a list of injectors, at most one per record type, and routes each service to the first one
 * that accepts it. Registration fills the list, and injecting, extracting and looking up a record
 * all begin with the same search. A service must therefore have its injector registered before any
 * of these calls, or the search throws.
 */
#include "framework/saves/SaveInjector.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Corvath::Saves {

void SaveInjector::AutoRegisterSaves(const SaveComponentTable& table) {
  std::string report = "Register saves:\n";
  for (const auto* type : table.Entries()) {
    // A type that is already registered is skipped without a warning and left out of the report.
    if (Add(type->makeInjector(), false)) report += type->typeName + " save are successfully registed\n";
  }
  engine::Log::Info(report);
}

bool SaveInjector::Add(std::unique_ptr<SaveComponentInjector> injector, bool warnOnDuplicate) {
  for (const auto& existing : injectors_) {
    if (existing->RecordTypeName() == injector->RecordTypeName()) {
      if (warnOnDuplicate) {
        engine::Log::Warning("trying to add duplicate injector: " + injector->RecordTypeName() + ", ignoring");
      }
      return false;
    }
  }
  injectors_.push_back(std::move(injector));
  return true;
}

SaveComponentInjector& SaveInjector::InjectorFor(ISaveable& persistent) const {
  for (const auto& injector : injectors_) {
    if (injector->CanWorkWith(persistent)) return *injector;
  }
  throw std::logic_error("No save injector found for type " + persistent.SaveableName() +
                         " - probably, you forget to register type");
}

bool SaveInjector::TryInjectSaves(const SaveComponents& saves, ISaveable& persistent, UtcTime lastSaveTime) {
  const auto& injector = InjectorFor(persistent);
  // A failed injection is returned as it is; the initial record is prepared only when the list
  // holds no record for this service.
  if (const auto record = injector.GetSaveToInject(saves)) return injector.TryInject(*record, persistent, lastSaveTime);
  persistent.PrepareInitial();
  return true;
}

SaveComponentPtr SaveInjector::SaveFor(const SaveComponents& saves, ISaveable& persistent) {
  return InjectorFor(persistent).GetSaveToInject(saves);
}

SaveComponentPtr SaveInjector::GetSave(ISaveable& persistent) {
  auto record = InjectorFor(persistent).ExtractSave(persistent);
  if (!record) throw std::logic_error("Null came from " + persistent.SaveableName());
  return record;
}

}  // namespace Corvath::Saves
