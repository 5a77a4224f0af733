#pragma once

#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "framework/Currencies/MoneyFactory.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"
#include "framework/Shared/Input/IHotKeyDebug.h"
#include "framework/saves/SaveConverter.h"
#include "game/Shared/IGameStatusProvider.h"
#include "game/Shared/ILevelProvider.h"
#include "game/Shared/Statistics/PlayerStatistic.h"
#include "game/Shared/Systems/ModeChecker.h"

namespace Game {

// The game's own module and the shell's composition root: it installs the features' signals, the shell's
// services and settings, and the features' rows of the level loop, in that order.
class MordaneInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  // The start step: registers the game's currency and the debug hot keys.
  class Initializer final : public Corvath::Core::Modules::IModuleInitializer {
   public:
    // The status, the mode checker, the level provider and the start-type statistic are asked for so that
    // they exist by the time the start step runs.
    void Inject(std::shared_ptr<Corvath::Currencies::MoneyFactory> moneyFactory,
                std::shared_ptr<IGameStatusProvider> gameStatusProvider, std::shared_ptr<ModeChecker> modeChecker,
                std::shared_ptr<ILevelProvider> levelProvider,
                std::shared_ptr<SetNewLevelStartTypeInStatistic> setNewLevelStartType,
                std::shared_ptr<VelloricGames::Input::IHotKeyDebug> hotKeyDebug);
    void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }
    void Prepare() override;

   private:
    std::shared_ptr<Corvath::Currencies::MoneyFactory> moneyFactory_;
    std::shared_ptr<IGameStatusProvider> gameStatusProvider_;
    std::shared_ptr<ModeChecker> modeChecker_;
    std::shared_ptr<ILevelProvider> levelProvider_;
    std::shared_ptr<SetNewLevelStartTypeInStatistic> setNewLevelStartType_;
    std::shared_ptr<VelloricGames::Input::IHotKeyDebug> hotKeyDebug_;
  };

  void Inject(std::shared_ptr<Corvath::Saves::ISaveConverter> saveConverter) {
    saveConverter_ = std::move(saveConverter);
  }

  void InstallBindings() override;
  // The shell's signals and the level loop's rows, in the root's order; the tests call them on a container
  // of their own.
  static void DeclareSignals(engine::DiContainer& container);
  static void BindRows(engine::DiContainer& container);
  std::string Name() const override { return "Game.Mordane"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::Low; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override {
    return std::make_shared<Initializer>();
  }

 protected:
  void InjectMembers(engine::DiContainer& container) override { container.Inject(*this); }

 private:
  // The shell's services, in the shell's binding order across the three.
  void BindShellServices() const;
  void BindPlayerServices() const;
  void BindLevelLoopServices() const;
  void BindSettings() const;

  std::shared_ptr<Corvath::Saves::ISaveConverter> saveConverter_;
};

}  // namespace Game
