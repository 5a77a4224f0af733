#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/saves/ISaveComponent.h"
#include "framework/saves/ISaveable.h"
#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {

using SaveComponentPtr = std::shared_ptr<const ISaveComponent>;
using SaveComponents = std::vector<SaveComponentPtr>;

// Stands in a loaded save for a record of a known type that its document held in a form the type does not
// read. The record's service is handed none of it: it starts from its first-run record, and the save keeps
// the form as the document held it.
struct UnreadableRecord final : ISaveComponent {
  UnreadableRecord(std::type_index type, std::string error) : type(type), error(std::move(error)) {}

  std::type_index type;  // the record type the document named
  std::string error;     // why it could not be read, naming the record and the member
};

// Matches records of one type with the services that own them.
class SaveComponentInjector {
 public:
  virtual ~SaveComponentInjector() = default;
  virtual bool CanWorkWith(ISaveable& persistent) const = 0;
  virtual bool TryInject(const ISaveComponent& save, ISaveable& persistent, UtcTime lastSaveTime) const = 0;
  // The first record of this type in the list (or what stands for it when it could not be read), or null.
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
    if (const auto* unreadable = dynamic_cast<const UnreadableRecord*>(&save)) {
      engine::Log::Error("The save could not give " + persistent.SaveableName() + " its record: " + unreadable->error);
      return false;
    }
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
      const auto* unreadable = dynamic_cast<const UnreadableRecord*>(save.get());
      if (unreadable != nullptr && unreadable->type == std::type_index(typeid(T))) return save;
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
