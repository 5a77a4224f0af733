/*
 * Gathers one record per registered service into a save and hands a loaded save's records back,
 * guarding each service's step so that one failure leaves the others running. Loading makes two
 * passes, so OnPostLoad runs only after every service has had its turn at its record. What a load
 * learns stays in two collections keyed by service type, and CreateSave reads them later to choose
 * between a fresh record and a stored one.
 */
#include "framework/saves/Saver.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Corvath::Saves {
namespace {

// Runs one service's step; a failure is logged and costs only that service.
template <class Step>
bool Guarded(ISaveable& service, std::string_view what, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(what) + " " + service.SaveableName() + ": " + error.what());
    return false;
  }
}

}  // namespace

Saver::Saver(std::shared_ptr<ISaveablesRegistry> registry, std::shared_ptr<ISaveInjector> injector,
             std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock,
             std::shared_ptr<ISaveWorker> worker)
    : registry_(std::move(registry)),
      injector_(std::move(injector)),
      serialization_(std::move(serialization)),
      clock_(std::move(clock)),
      worker_(std::move(worker)) {}

SaveData Saver::CreateSave() {
  SaveModel model;
  model.header = {clock_->UtcNow(), serialization_->CurrentVersion()};
  for (ISaveable* service : registry_->Saveables()) {
    if (auto record = RecordOf(*service)) model.components.push_back(std::move(record));
  }
  return SaveData::Local(std::move(model));
}

SaveComponentPtr Saver::RecordOf(ISaveable& service) {
  const std::type_index key(typeid(service));
  const auto last = lastStored_.find(key);
  // Checked before the service is asked, since its live state grew from the first-run record and
  // would replace the one it could not take. KeepUnapplied fills both collections for the key, so
  // the iterator is valid here.
  if (unapplied_.contains(key)) return last->second;
  SaveComponentPtr record;
  if (Guarded(service, "Could not take the record of", [&] { record = injector_->GetSave(service); })) {
    lastStored_[key] = record;
    return record;
  }
  // With no earlier record to fall back on, null makes CreateSave leave the service out.
  if (last == lastStored_.end()) return nullptr;
  engine::Log::Warning("The last stored record of " + service.SaveableName() + " is written in its place");
  return last->second;
}

bool Saver::LoadFromSave(const SaveData& saveData) {
  if (saveData.IsInitial() || !saveData.Result()) {
    // There is no save time to count from, so this path ends without OnPostLoad.
    PrepareAllInitial();
    return true;
  }
  const bool allLoaded = InjectAll(*saveData.Result());
  PostLoadAll(saveData.Result()->header.saveTimestamp);
  return allLoaded;
}

void Saver::PrepareAllInitial() {
  for (ISaveable* service : registry_->Saveables()) {
    Guarded(*service, "Could not prepare the initial record of", [&] { service->PrepareInitial(); });
  }
}

bool Saver::InjectAll(const SaveModel& model) {
  bool allLoaded = true;
  for (ISaveable* service : registry_->Saveables()) {
    SaveComponentPtr record;
    const bool loaded = Guarded(*service, "Could not insert into", [&] {
      // Looked up before the injection, so that the record is at hand for KeepUnapplied when the
      // injection fails.
      record = injector_->SaveFor(model.components, *service);
      if (!injector_->TryInjectSaves(model.components, *service, model.header.saveTimestamp)) {
        // A refusal becomes an exception, so that it is logged and handled like any other failure.
        throw std::runtime_error("the record was refused");
      }
    });
    if (loaded) {
      if (record) lastStored_[std::type_index(typeid(*service))] = record;
      continue;
    }
    // A record half taken leaves the service in no known state: it starts from its first-run record.
    allLoaded = false;
    if (record) KeepUnapplied(*service, model, record);
    Guarded(*service, "Could not prepare the initial record of", [&] { service->PrepareInitial(); });
  }
  return allLoaded;
}

void Saver::KeepUnapplied(const ISaveable& service, const SaveModel& model, const SaveComponentPtr& record) {
  const std::type_index key(typeid(service));
  unapplied_.insert(key);
  const auto stored = model.storedForms.find(record.get());
  if (stored == model.storedForms.end()) {  // a model made in memory, not read from a file
    lastStored_[key] = record;
    return;
  }
  lastStored_[key] = stored->second;
  SaveModel kept;
  // The kept file carries the version and time of the save the record came from, not the current
  // ones.
  kept.header = model.header;
  kept.components = {stored->second};
  worker_->KeepRecord(stored->second->name, std::move(kept));
}

void Saver::PostLoadAll(UtcTime lastSaveTime) {
  // Milliseconds convert to ticks of 100 ns without loss: 1.5 s since the save is 1500 ms, or
  // 15,000,000 ticks. The span is negative when the clock now reads earlier than the save.
  const TimeSpan timeSinceSave = clock_->UtcNow() - lastSaveTime;
  for (ISaveable* service : registry_->Saveables()) {
    Guarded(*service, "Error after loading", [&] { service->OnPostLoad(timeSinceSave, clock_->UtcNow()); });
  }
}

}  // namespace Corvath::Saves
