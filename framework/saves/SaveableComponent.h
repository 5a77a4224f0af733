#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "framework/saves/ISaveScheduler.h"
#include "framework/saves/ISaveable.h"
#include "framework/saves/SaveComponentTable.h"
#include "framework/saves/SaveablesRegistry.h"

namespace Corvath::Saves {

// What every persistent service is given; one shared instance, bound by the saves module.
struct SaveableServices {
  std::shared_ptr<ISaveScheduler> scheduler;
  std::shared_ptr<ISaveablesRegistry> registry;
  std::shared_ptr<IUtcClock> clock;
};

// The base of a persistent service owning the record T (declared with CORVATH_SAVE_COMPONENT):
//
//   class RateUsService : public SaveableComponent<RateUsSave> {
//    public:
//     using Inject = engine::Constructor<std::shared_ptr<SaveableServices>>;
//     explicit RateUsService(std::shared_ptr<SaveableServices> saves) : SaveableComponent(std::move(saves)) {}
//     RateUsSave Serialize() override { return state_; }           // a copy
//     void Deserialize(const RateUsSave& save, UtcTime) override { state_ = save; }
//     void Shown() { ++state_.shownCount; ScheduleSave(); }
//   };
//
// The container's Initialize enrols the service; a service overriding it calls this one first.
template <SaveRecord T>
class SaveableComponent : public ISaveableOf<T>, public engine::IInitializable {
 public:
  explicit SaveableComponent(std::shared_ptr<SaveableServices> services) : services_(std::move(services)) {}
  ~SaveableComponent() override {
    if (registered_) services_->registry->Unregister(*this);
  }
  SaveableComponent(const SaveableComponent&) = delete;
  SaveableComponent& operator=(const SaveableComponent&) = delete;

  void Initialize() override {
    services_->registry->Register(*this);
    registered_ = true;
  }
  void PrepareInitial() override { this->Deserialize(PrepareInitialSave(), services_->clock->UtcNow()); }
  void OnPostLoad(TimeSpan, UtcTime) override {}
  std::string SaveableName() const override { return engine::DemangledName(typeid(*this)); }

  // Call after every change of the service's state.
  void ScheduleSave() { services_->scheduler->ScheduleSave(); }

 protected:
  // The first-run record; override where it differs from a new T.
  virtual T PrepareInitialSave() { return T{}; }

 private:
  std::shared_ptr<SaveableServices> services_;
  bool registered_ = false;
};

}  // namespace Corvath::Saves
