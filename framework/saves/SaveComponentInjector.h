#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/saves/ISaveComponent.h"
#include "framework/saves/ISaveable.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {

using SaveComponentPtr = std::shared_ptr<const ISaveComponent>;
using SaveComponents = std::vector<SaveComponentPtr>;

// Matches records of one type with the services that own them.
class SaveComponentInjector {
 public:
  virtual ~SaveComponentInjector() = default;
  virtual bool CanWorkWith(ISaveable& persistent) const = 0;
  virtual bool TryInject(const ISaveComponent& save, ISaveable& persistent, UtcTime lastSaveTime) const = 0;
  // The first record of this type in the list, or null.
  virtual SaveComponentPtr GetSaveToInject(const SaveComponents& saves) const = 0;
  // The service's record, as a copy owned by the save being made.
  virtual SaveComponentPtr ExtractSave(ISaveable& persistent) const = 0;
  virtual std::string RecordTypeName() const = 0;
};

template <class T>
class SaveComponentInjectorOf final : public SaveComponentInjector {
 public:
  bool CanWorkWith(ISaveable& persistent) const override { return dynamic_cast<ISaveableOf<T>*>(&persistent); }

  bool TryInject(const ISaveComponent& save, ISaveable& persistent, UtcTime lastSaveTime) const override {
    const auto* record = dynamic_cast<const T*>(&save);
    auto* service = dynamic_cast<ISaveableOf<T>*>(&persistent);
    if (record == nullptr || service == nullptr) return false;
    try {
      service->Deserialize(*record, lastSaveTime);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("Error during deserializing: ") + error.what());
      return false;
    }
    return true;
  }

  SaveComponentPtr GetSaveToInject(const SaveComponents& saves) const override {
    for (const auto& save : saves) {
      if (dynamic_cast<const T*>(save.get()) != nullptr) return save;
    }
    return nullptr;
  }

  SaveComponentPtr ExtractSave(ISaveable& persistent) const override {
    auto* service = dynamic_cast<ISaveableOf<T>*>(&persistent);
    if (service == nullptr) {
      throw std::logic_error(persistent.SaveableName() + " is not ISaveable<" + RecordTypeName() + ">");
    }
    return std::make_shared<const T>(service->Serialize());
  }

  std::string RecordTypeName() const override { return engine::TypeName<T>(); }
};

}  // namespace Corvath::Saves
