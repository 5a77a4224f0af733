#pragma once

#include <string>

#include "framework/Scripts/Modules/ModuleInstaller.h"

namespace Game {

// The colour sort mode's module: its signals, its signal-to-command chains, its services (each one
// shared instance for the whole process) and its six designer settings, in that order. The level area,
// the bottles and the input live in the scene "GameVantrel" and reach these services through the
// container.
class VantrelInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Mordane.Sort"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }

 private:
  void DeclareVantrelSignals() const;
  void BindSortSignalsToCommands() const;
  void InstallVantrelBindings() const;
  void BindLevelViews() const;
  void BindBoosterBindings() const;
  void BindLevelRules() const;
  void BindSkinsAndModeParts() const;
  void BindScoreAndReminder() const;
  void BindLevelCounters() const;
  void BindHintBindings() const;
  void InstallSortGameSettings() const;
  static void BindModeParts(engine::DiContainer& container);
};

}  // namespace Game
