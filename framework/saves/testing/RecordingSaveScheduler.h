#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/saves/ISaveScheduler.h"

namespace Corvath::Saves::testing {

// The save system as a caller sees it: save requests are counted, and a caller waiting for its save to reach
// the file is told at once, or, when `deferred`, when the test calls Commit.
class RecordingSaveScheduler final : public ISaveScheduler, public ISaveCommits {
 public:
  explicit RecordingSaveScheduler(bool deferredCommits = false) : deferred(deferredCommits) {}

  void ScheduleSave() override { ++requests; }
  void ScheduleSaveThen(std::function<void(bool)> committed) override {
    ++requests;
    if (!deferred) {
      committed(true);
      return;
    }
    waiting.push_back(std::move(committed));
  }
  void Commit(bool committed) {
    auto due = std::move(waiting);
    waiting.clear();
    for (const auto& notice : due) notice(committed);
  }

  int requests = 0;
  bool deferred = false;
  std::vector<std::function<void(bool)>> waiting;
};

}  // namespace Corvath::Saves::testing
