#pragma once

#include <string>

#include "engine/ui/UiEvent.h"

namespace Game {

// Tells the level starter that the level it asked for could not be placed, so that it stops waiting for
// a readiness that no longer comes.
class LevelLoading {
 public:
  engine::UiEvent<const std::string&>& Failed() { return failed_; }
  void ReportFailure(const std::string& reason) { failed_.Invoke(reason); }

 private:
  engine::UiEvent<const std::string&> failed_;
};

}  // namespace Game
