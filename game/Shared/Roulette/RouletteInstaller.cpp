/*
 * Wires the roulette into the dependency container and the signal bus. InstallBindings declares
 * the signals first, then binds the roulette with its saver, timer and spin flow, the gift kinds
 * and the two settings records. Its last step connects the home start to InitializeRoulette, so
 * the first day evaluation needs no direct call from the home code. The macro at the end registers
 * the installer as a module.
 */
#include "game/Shared/Roulette/RouletteInstaller.h"

#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/Roulette/Roulette.h"
#include "game/Shared/Roulette/RouletteGifts.h"
#include "game/Shared/Roulette/RouletteSettings.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/RouletteSpin.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> RouletteInstaller::ModuleInitializer() {
  return std::make_shared<EmptyModuleInitializer>();
}

void RouletteInstaller::InstallBindings() {
  DeclareSignals();
  BindServices();
  BindGifts();
  BindSettings();
  // The wrapper turns InitializeHome into InitializeRoulette, which is why that signal has to be
  // declared by the time home starts.
  BindSignalToCommand<Flow::InitializeHome>().To<Flow::Commands::SignalWrapper<InitializeRoulette>>();
}

// The window, the buttons, the tutorial and analytics subscribe as they come.
void RouletteInstaller::DeclareSignals() const {
  // With an optional subscriber a signal may fire while nobody listens, as when the day's timer
  // runs out with no window open.
  DeclareSignal<InitializeRoulette>().OptionalSubscriber();
  DeclareSignal<OpenRouletteWindow>().OptionalSubscriber();
  DeclareSignal<CloseRouletteWindow>().OptionalSubscriber();
  DeclareSignal<ResetRoulette>().OptionalSubscriber();
  DeclareSignal<RouletteUnlocked>().OptionalSubscriber();
  DeclareSignal<SpinUsed>().OptionalSubscriber();
  DeclareSignal<RouletteUpdated>().OptionalSubscriber();
  DeclareSignal<RouletteButtonPlacedOnLevel>().OptionalSubscriber();
  DeclareSignal<RouletteWindowOpened>().OptionalSubscriber();
  DeclareSignal<RouletteWindowClosed>().OptionalSubscriber();
}

void RouletteInstaller::BindServices() const {
  engine::DiContainer& container = Container();
  // NonLazy creates the roulette and its saver even if nothing asks for them; the timer and the
  // spin flow below are created on first request.
  container.BindInterfacesAndSelfTo<Roulette, IRoulette, engine::IInitializable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<RouletteSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  container.Bind<RouletteTimer>().AsSingle();
  container.Bind<RouletteSpin>().AsSingle();
}

// In this order: the list of gift kinds the wheel receives keeps it.
void RouletteInstaller::BindGifts() const {
  engine::DiContainer& container = Container();
  // All eight share the IRouletteGift contract, so a new kind needs its own line here to reach the
  // wheel.
  container.Bind<IRouletteGift>().To<CoinsRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<CoinsMediumRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<CoinsLargeRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<UndoRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<SortBallsSkinRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<ShapesBlockSkinSkinRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<AddBottleRouletteGift>().AsSingle();
  container.Bind<IRouletteGift>().To<ShapesHintRouletteGift>().AsSingle();
}

void RouletteInstaller::BindSettings() const {
  using Corvath::Commands::BinderExtensions;
  // Both records read the same resource, each taking only the fields its config record lists.
  BinderExtensions::FromResourceSettings<RouletteSettings>(Container(), "Settings/Roulette");
  BinderExtensions::FromResourceSettings<OpenRouletteButtonPlacementSettings>(Container(), "Settings/Roulette");
}

}  // namespace Game

MORDANE_AUTO_INSTALLED_MODULE(Game::RouletteInstaller, 400)
