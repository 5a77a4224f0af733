#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

// Collects the lines logged at or above a level, from any thread, while it lives.
class LogCapture {
 public:
  explicit LogCapture(LogLevel minimum = LogLevel::Error)
      : listener_([this, minimum](const LogEntry& entry) {
          if (entry.level < minimum) return;
          std::lock_guard lock(mutex_);
          lines_.push_back(entry.message);
        }) {}

  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  ScopedLogListener listener_;
};

}  // namespace engine::testing
