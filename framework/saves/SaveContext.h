/*
 * Defines who can hold saving off and the context that keeps count of them. Callers add and remove
 * blockers through ApplyBehaviour, and whoever is about to save asks IsBlocked.
 */
#pragma once

#include <vector>

#include "engine/core/EnumNames.h"

namespace Corvath::Saves {

enum class SaveBlockingContext { Initial = 0, Tutorial = 1, Reloading = 2, Debug = 3 };
enum class SaveBehaviour { SaveDisabled = 0, SaveEnabled = 1 };

}  // namespace Corvath::Saves

// These texts name the context in the error logged when a SaveEnabled finds no matching blocker.
MORDANE_ENUM_NAMES(Corvath::Saves::SaveBlockingContext, {Corvath::Saves::SaveBlockingContext::Initial, "Initial"},
                   {Corvath::Saves::SaveBlockingContext::Tutorial, "Tutorial"},
                   {Corvath::Saves::SaveBlockingContext::Reloading, "Reloading"},
                   {Corvath::Saves::SaveBlockingContext::Debug, "Debug"});

namespace Corvath::Saves {

// Who holds saving off. Each SaveDisabled needs its own SaveEnabled.
class ISaveContext {
 public:
  virtual ~ISaveContext() = default;
  virtual bool IsBlocked() const = 0;
  virtual void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) = 0;
  // A view of the live list, not a snapshot: the next ApplyBehaviour changes it and can invalidate
  // iterators.
  virtual const std::vector<SaveBlockingContext>& SaveBlockers() const = 0;
};

// Blocked by Initial from creation until start-up has applied the save.
class SaveContext final : public ISaveContext {
 public:
  bool IsBlocked() const override { return !blockers_.empty(); }
  void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) override;
  const std::vector<SaveBlockingContext>& SaveBlockers() const override { return blockers_; }

 private:
  // May hold the same context more than once, one entry for each SaveDisabled still open.
  std::vector<SaveBlockingContext> blockers_{SaveBlockingContext::Initial};
};

}  // namespace Corvath::Saves
