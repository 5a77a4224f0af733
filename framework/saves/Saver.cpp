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
             std::shared_ptr<Serialization> serialization, std::shared_ptr<IUtcClock> clock)
    : registry_(std::move(registry)),
      injector_(std::move(injector)),
      serialization_(std::move(serialization)),
      clock_(std::move(clock)) {}

SaveData Saver::CreateSave() {
  SaveModel model;
  model.header = {clock_->UtcNow(), serialization_->CurrentVersion()};
  for (ISaveable* service : registry_->Saveables()) {
    Guarded(*service, "Could not take the record of", [&] { model.components.push_back(injector_->GetSave(*service)); });
  }
  return SaveData::Local(std::move(model));
}

bool Saver::LoadFromSave(const SaveData& saveData) {
  if (saveData.IsInitial() || !saveData.Result()) {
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
    const bool loaded = Guarded(*service, "Could not insert into", [&] {
      if (!injector_->TryInjectSaves(model.components, *service, model.header.saveTimestamp)) {
        throw std::runtime_error("the record was refused");
      }
    });
    if (loaded) continue;
    // A record half taken leaves the service in no known state: it starts from its first-run record.
    allLoaded = false;
    Guarded(*service, "Could not prepare the initial record of", [&] { service->PrepareInitial(); });
  }
  return allLoaded;
}

void Saver::PostLoadAll(UtcTime lastSaveTime) {
  const TimeSpan timeSinceSave = clock_->UtcNow() - lastSaveTime;
  for (ISaveable* service : registry_->Saveables()) {
    Guarded(*service, "Error after loading", [&] { service->OnPostLoad(timeSinceSave, clock_->UtcNow()); });
  }
}

}  // namespace Corvath::Saves
