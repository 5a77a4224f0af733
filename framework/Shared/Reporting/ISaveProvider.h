#pragma once

#include "engine/io/Files.h"

namespace VelloricGames::Reporting {

// The save file for a bug report, as it lies on disk.
class ISaveProvider {
 public:
  virtual ~ISaveProvider() = default;
  // Every byte of the stored save; throws when it cannot be read. Reads the disk: for worker threads.
  virtual engine::Bytes GetSave() const = 0;
};

}  // namespace VelloricGames::Reporting
