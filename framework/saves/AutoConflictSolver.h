#pragma once

#include <optional>

#include "framework/saves/SaveModel.h"

namespace Corvath::Saves {

enum class ConflictSolveStatus { Solved = 0, Forced = 1, NotSolved = 2, BothCorrupted = 3, BothEmpty = 4 };

struct ConflictSolveResult {
  ConflictSolveStatus status;
  std::optional<SaveData> result;  // none for the two "both" statuses
};

class IAutoConflictSolver {
 public:
  virtual ~IAutoConflictSolver() = default;
  virtual ConflictSolveResult Solve(const SaveData& local, const SaveData& remote) const = 0;
};

// Chooses between the local and the remote save; an origin with errors counts as empty.
class AutoConflictSolver final : public IAutoConflictSolver {
 public:
  ConflictSolveResult Solve(const SaveData& local, const SaveData& remote) const override;
};

}  // namespace Corvath::Saves
