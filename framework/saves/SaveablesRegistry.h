#pragma once

#include <vector>

#include "framework/saves/ISaveable.h"

namespace Corvath::Saves {

// The persistent services in registration order: the order they load in and their records are written in.
class ISaveablesRegistry {
 public:
  virtual ~ISaveablesRegistry() = default;
  virtual const std::vector<ISaveable*>& Saveables() const = 0;
  virtual void Register(ISaveable& saveable) = 0;
  // A service leaving before the process ends takes itself out, so the registry never holds a dead one.
  virtual void Unregister(ISaveable& saveable) = 0;
};

class SaveablesRegistry final : public ISaveablesRegistry {
 public:
  const std::vector<ISaveable*>& Saveables() const override { return saveables_; }
  void Register(ISaveable& saveable) override { saveables_.push_back(&saveable); }
  void Unregister(ISaveable& saveable) override;

 private:
  std::vector<ISaveable*> saveables_;
};

}  // namespace Corvath::Saves
