/*
 * Wires the roulette into the container and ties its signals to commands. The home start is passed
 * on as InitializeRoulette, which makes the wheel evaluate its day; OpenRouletteWindow creates the
 * window, and RouletteUnlocked starts the tutorial. The wheel, its saver and the gift kinds are
 * single instances, so whatever receives them shares the same counts and amounts.
 */
#include "game/Shared/Roulette/Install/RouletteInstaller.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/Game/Flow/SignalWrapper.h"
#include "framework/Game/Flow/StartupSignals.h"
#include "framework/Scripts/Context/BindProvider.h"
#include "framework/Scripts/Flow/BinderExtensions.h"
#include "framework/Scripts/Modules/AutoInstalledModuleAttribute.h"
#include "framework/saves/ISaveable.h"
#include "game/Shared/EmptyModuleInitializer.h"
#include "game/Shared/LevelFlow/WindowCommands.h"
#include "game/Shared/Roulette/Roulette.h"
#include "game/Shared/Roulette/RouletteGifts.h"
#include "game/Shared/Roulette/RouletteSettings.h"
#include "game/Shared/Roulette/RouletteSignals.h"
#include "game/Shared/Roulette/RouletteSpin.h"
#include "game/Shared/Roulette/Views/OpenRouletteButton.h"
#include "game/Shared/Roulette/Views/OpenRouletteButtonPlacementDetector.h"
#include "game/Shared/Roulette/Views/RouletteTutorial.h"
#include "game/Shared/Roulette/Views/RouletteViewTemplateTypes.h"
#include "game/Shared/Roulette/Views/RouletteWindow.h"
#include "game/Shared/Roulette/Views/RouletteWindowState.h"

namespace Game {

std::shared_ptr<Corvath::Core::Modules::IModuleInitializer> RouletteInstaller::ModuleInitializer() {
  // The module has no start-up work of its own to run here; the wheel starts through its
  // Initialize and the home start signal.
  return std::make_shared<EmptyModuleInitializer>();
}

void RouletteInstaller::InstallBindings() {
  DeclareSignals();
  BindServices();
  BindGifts();
  BindSettings();
  BindViews();
  BindSignalToCommand<Flow::InitializeHome>().To<Flow::Commands::SignalWrapper<InitializeRoulette>>();
}

// The window, the buttons, the tutorial and analytics subscribe as they come.
void RouletteInstaller::DeclareSignals() const {
  // This one can fire with nobody listening: the wheel drops its subscription once it has handled
  // the first.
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
  // Created without waiting for something to ask for it, because the wheel has to be subscribed
  // before the home start fires InitializeRoulette.
  container.BindInterfacesAndSelfTo<Roulette, IRoulette, engine::IInitializable>().AsSingle().NonLazy();
  // The same instance serves the wheel by its own type and the save system as ISaveable, so the
  // counts the wheel changes are the ones that get saved.
  container.BindInterfacesAndSelfTo<RouletteSaver, Corvath::Saves::ISaveable, engine::IInitializable>()
      .AsSingle()
      .NonLazy();
  // Created on demand; the wheel takes it as a constructor argument.
  container.Bind<RouletteTimer>().AsSingle();
  container.Bind<RouletteSpin>().AsSingle();
}

// In this order: the list of gift kinds the wheel receives keeps it.
void RouletteInstaller::BindGifts() const {
  engine::DiContainer& container = Container();
  // The bindings share one interface, so the wheel gets them together as a vector and searches it
  // by GiftType. A kind named in the configuration but not bound here makes that search throw, so
  // a new kind needs its line in this list.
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
  // Both settings types are read from the same resource path, so moving that resource means
  // changing both lines.
  BinderExtensions::FromResourceSettings<RouletteSettings>(Container(), "Settings/Roulette");
  BinderExtensions::FromResourceSettings<OpenRouletteButtonPlacementSettings>(Container(), "Settings/Roulette");
}

// The window (opened by `OpenRouletteWindow`) and its state for the hint tutorials, the registered open button,
// the in-level button's placement, the tutorial (run by `RouletteUnlocked`) and their templates.
void RouletteInstaller::BindViews() {
  // Resolved while bindings are still being installed, so the ComponentRegistry must be bound
  // before this module installs.
  RegisterRouletteViewTemplates(*Container().Resolve<engine::ComponentRegistry>());
  engine::DiContainer& container = Container();
  container.Bind<IRouletteWindowState>().To<RouletteWindowState>().AsSingle();
  container.BindInterfacesAndSelfTo<RouletteTutorial, IRouletteTutorial>().AsSingle();
  container.Bind<OpenRouletteButtonPlacementDetector>().AsSingle();
  Corvath::Core::BindProvider<OpenRouletteButton>(container);
  // Whoever wants the window only fires the signal and needs no reference to the window's type.
  BindSignalToCommand<OpenRouletteWindow>().To<GlobalWindowCreationWrapper<RouletteWindow>>();
  BindSignalToCommand<RouletteUnlocked>().To<StartRouletteTutorialCommand>();
}

}  // namespace Game

// Placed outside the namespace, hence the full name of the class.
MORDANE_AUTO_INSTALLED_MODULE(Game::RouletteInstaller, 400)
