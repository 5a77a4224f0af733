#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/di/IDisposable.h"

namespace Game::Flow {

// Failed checks hold their sequences for the rest of the run; when the container goes, each is let go as
// canceled, so that no sequence is left waiting (and its frames unreleased) after the run.
class HeldVersionChecks final : public engine::IDisposable {
 public:
  using Id = std::uint64_t;

  Id Hold(std::function<void()> release) {
    held_.emplace(nextId_, std::move(release));
    return nextId_++;
  }
  void Dispose() override {
    auto held = std::move(held_);
    held_.clear();
    for (auto& [id, release] : held) release();
  }

 private:
  std::map<Id, std::function<void()>> held_;
  Id nextId_ = 1;
};

}  // namespace Game::Flow
