#pragma once

#include <string>

#include "framework/saves/SaveTime.h"

namespace Corvath::Saves {

// A service that owns one save record.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  // Takes the first-run record.
  virtual void PrepareInitial() = 0;
  // After every service has taken its record from a save.
  virtual void OnPostLoad(TimeSpan timeSinceSave, UtcTime utcNow) = 0;
  // For messages.
  virtual std::string SaveableName() const = 0;
};

// The typed half: hands out and takes back records of type T.
template <class T>
class ISaveableOf : public virtual ISaveable {
 public:
  // A record the service does not touch afterwards (it is written on a pool thread).
  virtual T Serialize() = 0;
  virtual void Deserialize(const T& save, UtcTime lastSaveTime) = 0;
};

}  // namespace Corvath::Saves
