#pragma once

#include "engine/io/Files.h"

namespace VelloricGames::Reporting {

// The recent log text for a bug report.
class ILogProvider {
 public:
  virtual ~ILogProvider() = default;
  // The accumulated text in ASCII (every character above 127 as "?"). Main thread.
  virtual engine::Bytes GetLogs() = 0;
};

}  // namespace VelloricGames::Reporting
