#pragma once

#include <memory>
#include <string>

#include "engine/di/IInitializable.h"
#include "framework/Scripts/Modules/ModuleInstaller.h"
#include "game/Analytics/GameAnalyticsFamily.h"

namespace Game {

// The game's analytics: the main router with its shared context and its event families, each one shared
// instance for the life of the process.
class GameAnalyticsInstaller final : public Corvath::Core::Modules::ModuleInstaller {
 public:
  void InstallBindings() override;
  std::string Name() const override { return "Game.Analytics"; }
  Corvath::Core::Priority Priority() const override { return Corvath::Core::Priority::High; }
  std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> ModuleInitializer() override;

 private:
  // Every family of the main router, one line each; the router subscribes them in this order.
  void BindFamilies() const;
  void BindMainRouter() const;
  void BindLevelPlayCounters() const;
  void BindRouters() const;

  template <class TFamily>
  void BindFamily() const {
    Container().Bind<GameAnalyticsFamily>().To<TFamily>().AsSingle();
  }
  // A router of its own, subscribed when the container initialises it.
  template <class TRouter>
  void BindRouter() const {
    Container().BindInterfacesTo<TRouter, engine::IInitializable>().AsSingle().NonLazy();
  }
};

}  // namespace Game
